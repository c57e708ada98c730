/*
 * Builds each message box text by walking a table of small steps until one with kind 0, adding to
 * the caller's txt as it goes. Both msgtext and filemsgtext clear the output, check the number's
 * range, pick a table by language and number, and hand the steps in order to putstep, which does
 * the work for either. The state read besides the arguments is the language flag and, for the
 * steps that depend on it, the display mode of the current slot. Both are read on each call, so a
 * text already built does not follow a later change.
 */
#include "app/messages.h"

#include "grid/gridslot.h"
#include "lib/txt.h"
#include "lib/unscramble.h"

// Starts as French. Any nonzero value selects the English row, because the lookups reduce it to 0
// or 1 before indexing.
uint8_t english = 0;

namespace {

// One step of a message: a stored piece ('s'), a stored piece used outside display mode 9
// ('n') or only in it ('r'), a plain text ('t'), the first or second argument ('1', '2'), or
// the grid-number token of the congratulation replaced by the first argument ('z').
struct msgstep {
  // 0 ends a table. A letter without its own case in putstep falls to the default branch and has
  // its text unscrambled, so a new kind needs a case there.
  char kind;
  // Null where the kind needs no text: the arguments, the token replacement and the end mark.
  const char* text;
};

// No length is kept with a table, so the loops rely on this step to stop. A table without it would
// be read past its last element.
constexpr msgstep end = {0, nullptr};
// May stand several times in one table; the reload question puts the grid's number in twice this
// way.
constexpr msgstep arg1 = {'1', nullptr};
constexpr msgstep arg2 = {'2', nullptr};
// Separators are steps of their own, so they stay in place whichever piece of an 'n' and 'r' pair
// is left out.
constexpr msgstep sp = {'t', " "};
constexpr msgstep nl = {'t', "\n"};

// 2: the grid is larger than the screen; the arrows and the drag scroll it.
constexpr msgstep en2[] = {{'s', "rK3)KB#9aK3p)a*s)9#K,a9aeB3sea*[3a*\""},
                           sp,
                           {'s', ")sK)*BaeVe)E3rK[aBae3KVa03c"},
                           nl,
                           {'s', "8p,KE$a*sKBKEaB03e#a,ppKa#av[3a9aj6EaE3aeY* "},
                           sp,
                           {'s', "B[KBKa5EeKaaEbBae[3Ea3#,)#s'9e63a*s3aE"},
                           sp,
                           {'s', "393bBaj6ErKBSa*KEaB"},
                           end};
// A hex escape takes in every hex digit that follows it, so a literal is closed and reopened where
// the next character is 0-9, a-f or A-F. Joining "\xE9" "ap" into one literal would make the
// escape \xE9a, too large for a char.
constexpr msgstep fr2[] = {{'s', "#3\xE9pK)V[Kp3aBKre,5a)e\xE9" "ap*sKB "},
                           sp,
                           {'s',
                            ")3v))3)BK)eeVaK,paKr[EaKaSa#)*3Ve)9\xE8"
                            "b)<"},
                           nl,
                           {'s',
                            "8),KS[Kp3ap3,p\xE9"
                            "aSVK,pa#aSaKmpKea#5ap*seaKeV[3Ea9\xE8"
                            "bKS3)PS* "},
                           sp,
                           {'s', "KEeKaS[p3#,B*VKa*V[3)*se=K*bS#s'9#5aeBKa#Eap)SKaK)pap)BeaE"},
                           sp,
                           {'s',
                            "Ke#j[3,p\xE9"
                            "ap3ErsBeeaKeV[eaSV"},
                           end};
// 3: how to write and erase values and pencil marks.
constexpr msgstep en3[] = {{'s', "t\"3aaBg)Ka9a3Y*a9aB0Bs[eKE98caEuEaa$YKB8K,VKB9*a**aa)E "},
                           sp,
                           {'n', "r*K*0Eap,eY*,#9BaB3aBpKaa,paKB"},
                           {'r', "r)Ea*)36a*K*0Eap,eY*,#9U03#aYeDBaB3aBpKaa,paKB"},
                           nl,
                           {'s', "KeKKB3a**a6)KB9*aSeaKB3aa,p3)3a9aEBs[Kea9aB0Kpj#B*0eY* "},
                           sp,
                           {'s', ")36p,KaB)Y*,Bs3e+*KeKErYea*#V)Ka,pa9*aaBa)3aB"},
                           end};
// The 'n' and 'r' steps stand in adjacent pairs, and exactly one of each pair is put out. Adding
// or removing one without its partner would leave a gap, or an extra sentence, in one of the
// display modes.
constexpr msgstep fr3[] = {{'s',
                            "rcaEu\xE0g)9SB)p8SBK\xE9"
                            "ap,ja3b9aSP)**9t\"SaaaaK,EaKa3K,p)KaKeKb*,#aK))E "},
                           nl,
                           {'n', "K*,a5aSVKea#aSaKmpr33\xE9$p3Ea),KS3)PS* "},
                           {'r', "UKsp#aKmeDK*,a5aSVKea#aSaKmpr)#*aK)S36a33\xE9$p3Ea),KS3)PS* "},
                           nl,
                           {'n', "#$3ae)S36)pKEa*3a*,#rEe,SaKmeaKa)VBE[,paQ"},
                           {'r', "rKsp#aKsea)S36)pKEa*3a*,#)#*aK)\xE9#38KmeaKa)VBE[,paQ"},
                           nl,
                           {'s',
                            "3b9a66KaKe3Kea#aSaKmpKb*,K\xEA"
                            "ap,jaSpjKS3)PS* "},
                           nl,
                           {'s', "rKeb5aSVK6seaKeS3,bKp3Ea6Eap,jaE"},
                           end};
// 4: load another grid?
constexpr msgstep en4[] = {{'t', plainmark("Load Grid #")}, arg1, {'t', plainmark(" ?")}, end};
constexpr msgstep fr4[] = {{'s',
                            "\xB0"
                            "ap*seaK39#Kp3ap3se "},
                           arg1,
                           {'t', plainmark(" ?")},
                           end};
// 5: the chosen grid is already in use: reload it?
constexpr msgstep en5[] = {{'t', plainmark("Grid #")},
                           arg1,
                           {'t', plainmark(" is already in use.")},
                           {'t', "\n\n"},
                           {'t', plainmark("Reload grid #")},
                           arg1,
                           {'t', plainmark(" ?")},
                           end};
// Stored pieces, arguments and plain texts mix freely within one table, since each step carries
// its own kind.
constexpr msgstep fr5[] = {{'s',
                            "\xB0"
                            "ap*se#Kp3an"},
                           arg1,
                           {'s',
                            ")S,#aH[BKr3EaK\xE0\xE9"
                            "a)a"},
                           {'t', "\n\n"},
                           {'s',
                            "\xB0"
                            "ap*seaK39K#Kp3ap3se,1"},
                           arg1,
                           {'t', plainmark(" ?")},
                           end};
// 6: the grid is solved.
constexpr msgstep en6[] = {{'s', "rKp))aYPa*qX#*eSesE[jEa*jS([3a)EBpB3# "},
                           nl,
                           {'z', nullptr},
                           nl,
                           {'t', plainmark("*** BRAVO ***")},
                           end};
// The 'z' step must come after the piece that holds the token, because it works on the text built
// so far. It adds nothing itself, so the line breaks on either side of it meet and leave a blank
// line before the last line.
constexpr msgstep fr6[] = {{'s',
                            "Kp)3BKjS\xB0"
                            "ap*seaa#*e**\xE9rSE\xE9"
                            "a)aYP#Kp3anX)EBB,pZ"},
                           nl,
                           {'z', nullptr},
                           nl,
                           {'t', plainmark("*** BRAVO ***")},
                           end};
// 7: the grid's id and number of cells.
constexpr msgstep en7[] = {{'t', plainmark("Grid: ")},  arg1, nl, arg2,
                           {'t', plainmark(" cells.")}, end};
// With the arguments "12" and "81" this gives "Grille 12", a line break, then "81 cases.".
constexpr msgstep fr7[] = {{'t', plainmark("Grille ")}, arg1, nl, arg2,
                           {'t', plainmark(" cases.")}, end};
// 8 pause, 9 quit, 10 back to the fixed numbers, 11 save, 12 save the solved grid.
constexpr msgstep en8[] = {{'s', "0[*a9aK***aKaKea9a)erE#0KB))6#6)@o6sKBKST"}, end};
constexpr msgstep fr8[] = {{'s',
                            "KB#bea*[3*CoKSV#aKapKBKr3\xEAKapBS\xE9"
                            "aSaa)eaKSHKa3B4"},
                           end};
constexpr msgstep en9[] = {{'s', "BEavp*a)3EV[j)Qo6sKBBSr)pKap0)Ks3aKe#aKea9a*k"}, end};
constexpr msgstep fr9[] = {{'s',
                            "rS3VeKa\xE9"
                            "B*K#aEaE)Ks3anoSHKaKBSK[Ka3)K3)s3K###*)3EVeaaKap3B*k"},
                           end};
constexpr msgstep en10[] = {{'s', "rKeKKap0)SeaS@o3vSaK*a9aB#SK[)3avp*aKpj3Ea)K6#['bKBEa3B1"}, end};
// Plain, unlike its neighbours, hence the kind 't'. The kind must match how the text is stored:
// marked 's', this one would pass through the unscrambler and come out garbled.
constexpr msgstep fr10[] = {{'t', plainmark("Retour valeurs fixes?")}, end};
constexpr msgstep en11[] = {{'s', "[3a*Bba)3EVKBKeo*s)9aE)Ks3a9aj-"}, end};
constexpr msgstep fr11[] = {{'s', "oKp3aBKa[#*)3EVeaKB*K#ap*sKB,KaE)Ks3ap33)s3I"}, end};
constexpr msgstep en12[] = {{'s', "0#Baj-rKp)[3oEa*Kea[jEa*q"}, end};
constexpr msgstep fr12[] = {{'s',
                             "oBeK#eaKB*K#5aKp)3Kp3a##B*633)s3KnrSE\xE9"
                             "ap*q"},
                            end};
// 13: the buttons of the side panel.
constexpr msgstep en13[] = {nl, {'s', ")p,KBKeaa#aa#BSa9pKa9aY6=[eR)EBvK\""},
                            sp, {'s', "rKp6aE3s*3pe)3aKsv"},
                            nl, {'s', "83vSaK*a9aB)3B3Z8[3[eE#aa#a)K6#['bKBEa#SKaaEKa#a[S?[ez"},
                            nl, {'s', "rBSaa#aKeaa))ea)*m![e)j)-8KSVT"},
                            end};
// The two languages need not have the same steps: this table has five pieces where the English one
// has four. Each is walked on its own up to its end mark, and both begin with a line break.
constexpr msgstep fr13[] = {nl,
                            {'s', "#)*#3e=Baa#BEaKBK)[esaaKR)ESv)n"},
                            sp,
                            {'s', ")),)pBK*[3SrKeaKa#)S\xE9" "aE"},
                            nl,
                            {'s',
                             "8#b3Ba#b[?BaBEKaKBE\xE9"
                             "aaKz"},
                            sp,
                            {'s', "rK*a3KeaSa#*Ka)'b)Spj'eBKj3Z"},
                            nl,
                            {'s', "KBSaaKKB*K#aaKSV#aKarB*m!Ba3)s3K-8)eaKB6T"},
                            end};
// 14: the grid buttons.
constexpr msgstep en14[] = {{'s', "r[3ajbKBba#a)E,dqEa3a#BSa9)*sK*a9aEKEKE9a3aBxq)EBvK\""},
                            nl,
                            {'s', "9B0E)[e)Ks3a0aBaVKa*s9er,eVBa#a)3EV#E)*)KY[3a,I"},
                            end};
constexpr msgstep fr14[] = {{'s', ")p*sm*aKa#5a#)**9a3aa3a#BEaKrKp3a#,)[KSpBK))E,dq\xE0xq)ESv)n"},
                            nl,
                            {'s', "#*)3EVea[eap*sKm9E)Ks3a)K3sKp3aSe "},
                            nl,
                            {'s',
                             "KB6#3,#)Br3\xE8"
                             "EE9aEaK"},
                            end};
// 15: the rule of the game.
constexpr msgstep en15[] = {{'s', "KS*a9aEKse3a3jaB*uEaaB3r3sbKBbap#*B$KKE#aaBxK*y"},
                            nl,
                            {'s', "8eBeaEKKVEa#s'9ebapKa9p*3V3aBp6,8EeKaaE)p,K\""},
                            nl,
                            {'s', "rKpjBKKb[[E)Sea#3b*ap9"},
                            end};
constexpr msgstep fr15[] = {{'s', "r3sbea[Kse3aSe,)eaaaaK*,KS*apKap#*BKm9a#[u\xE0xPj3\xC9"},
                            nl,
                            {'s', "8KBeaEBp6,8#s'9#5aKeaKp*3VSaKVEaKEeKaS[)),)n"},
                            nl,
                            {'s',
                             "rK#3b*a3KeaKa#BE)BK\xE9"
                             "b[)Spj)[BK3V"},
                            end};

// Types 2..15, French then English.
constexpr const msgstep* msgs[2][msglast - msgfirst + 1] = {
    {fr2, fr3, fr4, fr5, fr6, fr7, fr8, fr9, fr10, fr11, fr12, fr13, fr14, fr15},
    {en2, en3, en4, en5, en6, en7, en8, en9, en10, en11, en12, en13, en14, en15}};

// The settings file's troubles, stored plain; the first argument is the file's name. Each says
// what happened to the progress and how the player gets out of it.
constexpr msgstep enunread[] = {
    {'t', "The settings and progress file \""}, arg1,
    {'t', "\" is there but cannot be read.\n\nThe game starts with its default settings and "
          "will not write over that file, so that the progress it may hold is kept.\n\nTo save "
          "again: quit the game, make the file readable (or move it out of the folder), then "
          "start the game again."},
    end};
// The accented letters are single bytes of the Western Windows code page, written as escapes so
// that they do not depend on the encoding of the source file.
constexpr msgstep frunread[] = {
    {'t', "Le fichier des r\xE9glages et de la progression \""}, arg1,
    {'t', "\" est l\xE0 mais ne peut pas \xEAtre lu.\n\nLe jeu d\xE9marre avec ses r\xE9glages "
          "par d\xE9" "faut et n'\xE9" "crira pas sur ce fichier, afin de garder la progression "
          "qu'il contient.\n\nPour enregistrer \xE0 nouveau : quittez le jeu, rendez le "
          "fichier lisible (ou retirez-le du dossier), puis relancez le jeu."},
    end};
constexpr msgstep enkept[] = {
    {'t', "Nothing was saved: the file \""}, arg1,
    {'t', "\" could not be read when the game started, and it is kept as it is.\n\nTo save "
          "again: quit the game, make the file readable (or move it out of the folder), then "
          "start the game again."},
    end};
constexpr msgstep frkept[] = {
    {'t', "Rien n'a \xE9t\xE9 enregistr\xE9 : le fichier \""}, arg1,
    {'t', "\" n'a pas pu \xEAtre lu au d\xE9marrage du jeu, et il est gard\xE9 tel quel.\n\n"
          "Pour enregistrer \xE0 nouveau : quittez le jeu, rendez le fichier lisible (ou "
          "retirez-le du dossier), puis relancez le jeu."},
    end};
constexpr msgstep enfailed[] = {
    {'t', "The progress could not be saved in \""}, arg1,
    {'t', "\" (a folder that cannot be written, or a full disk?).\n\nThe file keeps what it "
          "held before. Free some room or allow writing in the game's folder, then save again."},
    end};
// The literal is split after \xE9 before "e", "criture" and "dent", which begin with hex digits,
// but not before the "g" of "prot\xE9g\xE9", which is not one.
constexpr msgstep frfailed[] = {
    {'t', "La progression n'a pas pu \xEAtre enregistr\xE9" "e dans \""}, arg1,
    {'t', "\" (dossier prot\xE9g\xE9 en \xE9" "criture, ou disque plein ?).\n\nLe fichier garde "
          "son contenu pr\xE9" "c\xE9" "dent. Lib\xE9rez de la place ou autorisez l'\xE9" "criture "
          "dans le dossier du jeu, puis enregistrez \xE0 nouveau."},
    end};

// The settings file's messages 1..3, French then English.
constexpr const msgstep* filemsgs[2][3] = {{frunread, frkept, frfailed},
                                           {enunread, enkept, enfailed}};

// 1 when a step of kind k belongs to the text in the current slot's display mode.
bool inmode(char k) {
  // With no current slot the mode counts as not 9, so the 'n' pieces are used and a message can
  // still be built.
  bool mode9 = curslot && slotismode(*curslot, dispcircles);
  // Other kinds pass in every mode; for 'n' and 'r' the answers are opposite, which is what makes
  // a pair yield one piece.
  return k == 'n' ? !mode9 : k == 'r' ? mode9 : true;
}

// Adds one step to the end of out, except 'z', which rewrites what is already there. Steps must
// therefore be put in table order.
void putstep(txt& out, const msgstep& st, const char* a, const char* b) {
  switch (st.kind) {
    case '1':
      txtcat(out, a);
      break;
    case '2':
      txtcat(out, b);
      break;
    case 't':
      txtcat(out, st.text);
      break;
    case 'z':
      // The token can be found only once its piece has been unscrambled into out. A null argument
      // becomes an empty string here, which removes the token instead of leaving it in the
      // message.
      txtrepl(out, "zukv", a ? a : "");
      break;
    default:
      // Reached by 's', 'n' and 'r'. The mode is tested first, so a piece that does not belong is
      // never unscrambled.
      if (inmode(st.kind)) txtcat(out, unscramble(st.text));  // appended at once
  }
}

}  // namespace

// For example, type 4 with a = "12" in English joins "Load Grid #", "12" and " ?" into "Load Grid
// #12 ?". The arguments must not point into out's own text, because out is emptied before they are
// read.
void msgtext(txt& out, int type, const char* a, const char* b) {
  txtclear(out);
  // Keeps the index within the 14 columns: type 2 gives column 0 and type 15 gives column 13.
  // Adding a type means moving msglast and adding a table to both rows, in the same place.
  if (type < msgfirst || type > msglast) return;
  for (const msgstep* st = msgs[english ? 1 : 0][type - msgfirst]; st->kind; st++) putstep(out, *st, a, b);
}

// Works like msgtext on its own small set of tables. These hold only plain texts and the first
// argument, so neither the unscrambler nor the current slot plays a part, and the messages can be
// built before any grid is loaded.
void filemsgtext(txt& out, int kind, const char* name) {
  txtclear(out);
  if (kind < filemsgunread || kind > filemsgfailed) return;
  // Kinds count from 1, so kind 3 reads column 2. The second argument is null because none of
  // these tables has a '2' step.
  for (const msgstep* st = filemsgs[english ? 1 : 0][kind - 1]; st->kind; st++)
    putstep(out, *st, name, nullptr);
}
