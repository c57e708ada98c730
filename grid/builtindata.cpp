// The stored (scrambled) definition lines of the ten built-in grids and the codes the grid
// buttons offer. Made with tools/scramble from the plain lines in tools/griddata/;
// tools/gridcount checks that each grid has one solution at every threshold.
#include "grid/builtin.h"

namespace {

// Each string is one definition line, and builtingrid unscrambles it by itself. readline starts
// every line with an empty suffix, so a level section holds to the end of its own string and does
// not reach the next one. If a line is broken in two, the second half loses its level unless it
// opens the section again.
const char* const grid2148_10[] = {
    ".M!uM!#s'9svKB8tc8tc8EeKa*a9(",
    "8tc8tc8tcud!dd!>M!",
    "8tc8tc8tcMu!>d!.d!",
    "8tc8tcuu!du!",
    "8tc8tc8tcM.!>u!.u!",
    "8tc8tc8tc..!u.!d.!",
    "8tc8tc8tcu>!d>!M>!",
    "FhtcFhtcgx8Q._8ku_8gA",
    "FhtcFytcFhtcgx8->M81>_8kMd8gA",
    "FytcFytcFhtcgx8-M>8Tuu8QM.8gA",
    "FytcFytcFytcgx8Qu>81d>8\">u8gA",
    "8kJM8>8Q.u8Q>M8>FhtcgAFytcFytcdA",
    "8-du8Qdd8.8\"d.8>FytcFhtcdAFhtcgA",
};

// The backslash in \" belongs to the C++ spelling only; the stored text holds just the quote. The
// commas count as well: two literals without a comma between them are joined into one, which would
// leave 13 elements here while the table says 14, and the last read would go past the array.
const char* const grid2040_8[] = {
    "8tc8tt8Jc8tt8:J!#3K,KBJ:!_J!tt!:J! tt8Ej9a9(",
    "8tc8tc8J:!>_!:JcJ_!.M!ttc8tc8tt!",
    "8tc8tc8tc8tc8tc8tcu.!.u!uu!.d!>M!ud!",
    "ttc8tc8tc8tc8tc8Ju!>.!Ju!..!>u!",
    "_J.!:J.!_Ju!ttc8ttc8tc8ttc8ttc8ttc8J.!:Ju!J.!",
    "8\"::J8- J8Q:ttgxFh ttFyttFh J8gA",
    "FytcFhttFyttFyJcgx8kJ:8Q_J8k_J8Ttt8gA",
    "FytcFytcFhtcFhtcgx81.M8Qdd8Q>_81J:8gA",
    "FytcFytcFhtcgx8kd.81uu8T.M8gA",
    "FytcFhttcFytcFhtcgx81>.81:Jd8TJu8-.u8gA",
    "FhttcFhttcFhttcFhttcgx8Q:J.8\"MJd8-:Ju8Q_Jd8gA",
    "8->:8\"JcgAFhttcgxFhtcFyt8J8-MJu8gA",
    "8\".d8T J8>8\":Jd81Jd8JFytcFhttdAFyttcFhtcgA",
    "8\"u.8TJ_8\":J8.8kJu8>FhtcFhtcFyttdAFhtcdA",
};

const char* const grid2225_13[] = {
    "u_!d_!ttc8tc8tc8tc8tc8#3KB8tc8tc8J:!J:!>:!.:!u:!s*a9(",
    "JM!dM!MM!ttc8tc8tc8tc8tc8tc8tc8J_!J_!>_!._!",
    "8tc8tc8Jd!Jd!Md!_d!ttc_u!:u!ttc8tc8tc8tc8JM!",
    ":>!J.!>.!_.!:.!ttc8tc8tc8tc8tc8tc8tc8Ju!Ju!",
    "8tc8tc8tc8tc8tc8tc8tcdJ!MJ!_J!:J!>>!.>!_>!",
    "ucc8tJ!Mcc8tJ!:cc8tc8tc8tJ!dcc8tJ!_cc8tJ!.J!uJ!",
    "8kJcFyt8kM_8TM_8QucgxFyt81>cFhtcFytcFht8gA",
    "FyJ:8-._81tcFyJcFytcgx8\"ttcFhtcFyu8-tt8T>:8gA",
    "8kJd8\"M.8QJM8ktcFhtcgxFytcFhtcFhtcFy>8QMu8gA",
    "8Q:ccFytJ8TttcFytcFytcgxFhtJ8T:ccFyJd8->u81M>8gA",
    "8kdJ8QdJ8\"ttcFhtcFytcgxFhtcFytcFyJu8T>.8-u>8gA",
    "8-dM8kd:8J8QttcdAFhtJ8-dccgxFhtcFytcgAFhJd8J8kuccFhtJ8gA",
    "FytcFytcdAFytcFhtcFhJ:8J8\"Md8TdM8>8\">>81:.8TttcgA",
    "8\"MccFhtcFhJM8-:>8TMd8>FytJ81u>81ttcFytcFhtcdA",
    "FhtJ8\"_ccFhtcFytcFht8.8Q.J8>8TMccFhtJ8k:J81J_81.cdAFhtcdA",
};

const char* const grid2324_8[] = {
    ".>!..!.u!u>!u.!uu!30BKB8tc8tc8tc8tc8tc8tc8KEa9(",
    "ttc8tc8tc8tc8tc8tc8tc8JM!J.!Ju!Jd!>.!>u!>d!",
    "8ttc8ttc8ttc8ttc8ttc8Ju!ttc_JM!_J_!:Ju!:Jd!:JM!ttc8Jd!",
    "8ttc8ttc8ttc8ttc8ttc8ttc8ttcdJM!dJ_!dJ:!MJd!MJM!MJ_!_Jd!",
    "8tt!.J_!.J:!.Jc8ttc8ttc8ttc>Jc8ttc8ttc8tt!uJM!uJ_!uJ:!",
    "8JJc8JJ!JJ:!JJc8tt8ttc8ttcttt!ttt8ttc8tt!JJ!>J_!>J:!",
    "8ttt!_JJ! ttt8ttt!:JJ! JJ!tttc_JJc8ttt8:JJ!:JJc8ttt8ttt8JJ:!",
    "FhtcFhtcFhtcFytcFytcgx8Qud8kJ.8-..81d.8Tu>8gA",
    "8-MJ_8QttcFhtcFytcFhttcgxFyttcFyJ_8T>M81>M8QMJd8gA",
    "FyttcFyttcFhttcFyttcFyttcgx8k.J:81_J:8QuJ_8-uJ_8kdJ_8gA",
    "8k_JJcFhttt8Q:JJcFytt8TuJcgxFyttt8\":JJcFyttt8Q.JcFhtt8gA",
    "FhtcdAFh>J8\":tttFy:JJ81_JJcgx8\".u8J8\" ttFh JJ81 tttFhttt8gA",
    "81Jd8-:Ju8QJu8>8T:JJ8k>u8JFhtcFyttcFytcdAFy ttFytcdA",
    "81MJ_8-ttcFyJd8\">d8>8Q JJ8>FhttcFhJd8\"ttcFytcgAFhtttdA",
    "FhttcFhtcdAFh tttFhJJ8\"uJ:8>8-dJM8Q>.8.8k::JJ8-tttFyttcgA",
    "8k:JJ8k_J:8.FytttFhttcdA",
};

const char* const grid1703_6[] = {
    "8.!cc8c8c8J!Zc8Zc8#6*apBKBtc8J!J!>!Zc8>!:>![Ee[pea9(",
    "8tc8tc8tc8tc8cc8J!tc:J!:>!:.!:u!tJ!tc8>!",
    "8tc8tJ!_J!_>!_.!_u!_d!:ccMM!_cc8tc8tc8tc8tc8tc8tJ!",
    "d_!Mcc8tc8tc8tc8tc8tc8tc8tJ!MJ!M>!M.!Mu!Md!",
    "dcc8tc8tc8tc8tc8tc8tc8tJ!dJ!d>!d.!du!dd!dM!",
    "8tc8tc8tc8tc8tc8tc8tc8tcuJ!u>!u.!uu!ud!uM!u_!u:!",
    "..!.u!.d!.M!._!.:!ucc8tc8tc8tc8tc8tc8tc8tJ!",
    "8tc8tc8tc8tc8tc8tc8tc>u!>d!>M!>_!>:!.J!.>!",
    "8tc8tc8tc8tc8tc8tc8tc8tcJ.!Ju!Jd!JM!J_!J:!>>!>.!",
    ":J_!:J:!ttc8Jd!ttc8J_!ttc8ttc8ttc8Ju!ttc8JM!ttc8J:!",
    "8ttc8ttc8ttc8ttc8ttc8ttc8ttc8ttcdJ:!MJ_!MJ:!_JM!_J_!_J:!:Jd!:JM!",
    "FhJ8TuccFytJ8Q_ccFhcFhcgx8QZcFhtJ8-dccFhtJ8Q>8-.8gA",
    "8TuM8-Ju8k.u8Quu8TZcFhZcgxFytcFhtcFhtcFytcFh.8\":>8gA",
    "81.cFyttcFhttcFytcFhttcFytcgxFht8QMJ:81:J:8Qd:81_JM8->M8gA",
    "FhtcFytJ8J8-dJcFhtt8-:JcFhJcgx8-u>8T:ccdAFytt8k:JcFytt81tt8gA",
    "FyZcFhtcFhcdAFytt8k>M8-.>8J8T_.8kuJ8-J8>8TMJcFhtcFytcdA",
    "FyttcFhttcFyJ_8Q.M8TdM8T:u8>81MJ_8Q_J_8QttcFytcFhtcFytcdA",
    "FhtcFhtcFh.81:>8T_>8-_J8>8k>.81u.8ktcFyZcFytcFhtcgA",
    "FhttcFytcFytcFyJu8T>u8-Mu8>8T_J:81>d8\":d8\"ttcFytcFytcgA",
    "8-JcFhtcFhtcFytcFytcFytJ8.Fyt8k._8T_M8T.d8kM.81_ccdA",
};

// The three 1251 grids share only the part before the hyphen. storedindex compares the whole code,
// so "1251" alone finds none of them and each needs its own row in the table.
const char* const grid1251_1[] = {
    "8tc8tc8tc8KEbKBdu!.d!ud!30pa9(",
    "8tc8tc8tc8tcu.!d.!.u!uu!",
    "FhtcFytcFhtcgx8k>M8-.M8Qdd8gA",
    "FhtcFhtcFytcgx81>d8kuu8-du8gA",
    "FhtcdAFytcgAFytcFhtcgx81du8.8\"M.8>8\"u.8Td.8gA",
};

const char* const grid1251_2[] = {
    "8tc8tc8tc8tc8tc8p#*BKBu.!Ju!>u!.u!uu!Kse3a9(",
    "8tc8tc8tc8tc8tcuJ!.>!u>!>.!..!",
    "FytcFhtcFhtcgx8Qd.8-uu8\"ud8gA",
    "8-..81ttcFytcFytcgxFhtcFhJd8k>u8QJd8gA",
    "FytcFhtcFytcgx8kdJ81>.8\">.8gA",
    "FytcdAFytcgAFytcdAFhtcgx8-uJ8.8Qu>8>8k.d8>81uJ8gA",
};

const char* const grid1251_3[] = {
    "ucc8tc8tc8tc8tc8esPKB8tJ!uJ!u>!u.!uu!sP*a9(",
    "8tc8tc8tc8tc8tc8tc>u!>d!.>!..!.u!.d!",
    "FhtcFhtcFhtcFhtcgx8Tuu8k>M8\"ud8Q.M8gA",
    "FhtcFhtcFytcFytcgx8Qu>8T..81..8->u8gA",
    "FhtJ8\"uccFhtcFhtcgx8QuccFytJ81.J8-uJ8gA",
    "8Qdu8.8\"u>8T.d8>8\".u8>FytcdAFytcFytcgAFytcdA",
};

// An identifier cannot hold a hyphen, hence the underscore for the code 1222-65. The lookup goes
// by the string in the table, not by this name.
const char* const grid1222_65[] = {
    ".u!uu!du!.d!ud!#E,KB8tc8tc8tc8tc8tc803a9(",
    "8tc8tc8tc8tc8tc8tc>d!M.!.M!d>!u.!d.!",
    "FhtcFhtcFhtcFhtcgx8\"dd81>_8TuM8k._8gA",
    "FhtcFytcFhtcFhtcFytcgx8Tu.8kM>8\">d8-M.8-.d8gA",
    "8\".M8.8TJM8kud8>8\"d>8>81d>8JFhtcdAFhtcFytcgAFytcdAFhtcgA",
};

const char* const grid1239_1[] = {
    "8tc8tc8tc8e)KBdu!.d!ud!3Ba9(",
    "8tc8tc8tcd.!.u!uu!",
    "8tc8tc8tcuJ!u>!u.!",
    "8tc8tc8tc8tc_u!Mu!J_!>M!",
    "FytcFhtcgx8k:u8-J:8gA",
    "8kttcFytcgxFhJ:8QMd8gA",
    "FhtcFhtcFytcgx8Tdd81_u8-_u8gA",
    "FhtcFytcgx8TJ_81J_8gA",
    "FytcFhtcFhtcgx81.d8-du8k>M8gA",
    "FytcFytcgx8-u>8Tu.8gA",
    "FhtcFytcFhtcgx8QuJ8TuJ8\".>8gA",
    "8Qu.8>81..8JFhtcdAFhtcdA",
    "8Qdu8.8-.u81uu8>FytcdAFhtcFhtcgA",
};

}  // namespace

// nlines is written by hand and must equal the number of strings in the array. builtingrid reads
// that many, so a smaller number silently drops the last lines and a larger one reads past the
// end; for "1251-1" the 5 matches the five strings of grid1251_1. Codes must differ even with case
// ignored, since storedindex returns the first match. A level above 0 is handed on to
// slotsetlevel, while 0 would leave that call out.
const storedgrid storedgrids[] = {
    {"2148-10", 3, 13, grid2148_10},
    {"2040-8", 4, 14, grid2040_8},
    {"2225-13", 5, 15, grid2225_13},
    {"2324-8", 6, 16, grid2324_8},
    {"1703-6", 6, 20, grid1703_6},
    {"1251-1", 2, 5, grid1251_1},
    {"1251-2", 3, 6, grid1251_2},
    {"1251-3", 4, 6, grid1251_3},
    {"1222-65", 5, 5, grid1222_65},
    {"1239-1", 6, 13, grid1239_1},
};

// The count can be taken only here, where the initializer gives the array its size; the header
// declares it without one. It follows the table by itself, ten rows now, and bounds the search in
// storedindex.
const int storedgridcount = sizeof storedgrids / sizeof storedgrids[0];

// All the codes are scrambled together as one string. The position of a code is the number of its
// grid button, so reordering the codes moves the buttons. A code added here also needs a row in
// storedgrids, or loadgrid returns 0 for it, and a higher gridcount, which builtingrid sets to 5
// whatever this string holds.
const char* const storedgridids = ">M_8u::8=M:g=M:xx:8=::d=:x>gg8x>x8=dx";
