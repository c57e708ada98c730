/*
 * Draws the rules pages by running step tables instead of code per page. rulepagetext picks the
 * page's table and hands each step to drawstep, which draws a text, changes the face or pen, or
 * draws the header. An opown step carries no text: a cursor into the page's own list moves on by
 * one at each, so list and table must agree in number and order. Pen, brush and pageface persist
 * from step to step, so a line gets the face chosen before it, and moving a step can change how
 * later ones look.
 */
#include "screen/ruletext.h"

#include <cstdint>
#include <iterator>

#include "lib/unscramble.h"
#include "screen/figures.h"
#include "screen/pagedc.h"
#include "screen/pageops.h"
#include "screen/primitives.h"

// The texts are stored scrambled; their plain forms are the lines of tools/ruletexts.txt in
// the order below (faces, shared texts, then each page's own lines), and tools/scramble turns
// those lines into these literals.
namespace {

const char* const titleface = "eEaKaK*#610/)6\"";
const char* const bodyface = "e3p*c";
const char* const title = "Y)Ke)\"";
// A literal is split after a hex escape when the next character is itself a hex digit, since \xE9
// followed directly by a would be read as one longer escape.
const char* const smallprint = "EB[a6[=#*eB#6[KaEB[aY)K#**KEKaaEB3)E\xE9" "a[#**\xE9" "8e)\"";
const char* const footera = "Ka[)p\xE8SHSaKs1";
const char* const footerb = "6sKBbaKSKea9aE)p1";
const char* const subtitle = "eVEaE$paB07";
const char* const closing = "?aBKaaBS?a'#lK*)";
// own1 to own9 are read strictly from top to bottom by the opown steps of steps1 to steps9.
// Swapping two entries swaps their places on the page, and adding or removing one needs an H, B, E
// or L step added or removed in the matching table.
const char* const own1[] = {
    ")#s'9)[SHKKEeKaKaKan",
    "KeaEeKa96s#s'9K\"",
};
const char* const own2[] = {
    "Ka[BvKSHSaSan",
    "#,9a)#s'9[KS*a#a)ap*seSe,8KEeK5a3sbKSBKKp3an",
    ")#s'9'Ka)3eS#*B)),')#aVEKEeKaS<rK*pse3aKea*aK\xE9S,",
    "#aK*,a#6EaK)),'Ka#a#)ESPj3\xC9rS6,#aKeaS[BE)**j",
    "Kp3apKa),Km9a#[u\xE0xKa3b9rp*sea[KeaSe,)eaaaa[Kb*,",
    "BK*[)3b9aKaKEeKaSe,)e#jEaKb*,)p8#s'9Km9a#<",
    "Us65aSa3j#D)#3b*a3\xEA)ErKe*p3)BKaKaBK\xE9" "b[KBaSB",
    "K*aKvEaK)'b)36#)n",
    ")#Ea#)8*##aB3\xE9" "8K*aKvEaK\xE9#[BEa3EaK)*,a)'b)36#)n",
    ")3b9aEaa*6HBK#9a#Ba3V[SKb*,)j+)eea#se,KaKBe\xE9" "ae",
    "B)E,UaaDSK*anrBKeaKBK*,5**9a.\xE0xaej#Kae#s6#a#j3\xE9)",
    "r\xE9" "BEa#))'b)36#KaKvE)3#6BEaK*aKvEa[#*6,",
    "a[e[PjaSj)*68S9BKSK*ap)pGK*5aKe)Ea#EaBea)aej#KaST",
    "K**b[)pa#*Kap*serp,b*aSVBKj[Kp3ap",
};
const char* const own3[] = {
    ")KVEaKEeKBp6,)#s'7",
    "p)eaKea*aKaaKVEa#s'9#ea#[)),')))eBp6,KEeKaQ",
    "Se,8aKd8a_8axBKBEa*GKp3#,9auBaaM8a:8a#*#,paap*s",
    "Us65aSa3j#D)EapKa#rKe*p3)BKaKa*bKS)KS",
    "3K)paa#jEa#*3VeKea#)S*SV\xE0" "BKS)BKBeVa),KQ",
    "#,9aSVKVEa3b9aEaaKEeKrSe,3EaB6,Kb*,#)G)#s'9",
    ")KBeaKEeKp*3V)#s'7",
    "3Ee#BKa#s'9#aKS*apKa3vS*j5aSVKEeKaS83sbea[[Eac",
    "Us65aSasEaKaKea#,\xE0'KaSrKe*p3)KS3#D)),m*aaS[Km",
    "G)#s'9),\xE0KmpV5ap\xE8" "a66eaKEeKaKaaS*Ve)Ks3K\xEA" "an",
    "8BK\xE9" "b[)3b9aKa#BEaKea3K)#3b*aKb*,)[BK3V)),)Sp",
    "raaa[)3b9aKaSBBK\xE9" "3b)V)eu\xE0xKaKb*,)p)Ea#6,Eaea*6",
};
const char* const own4[] = {
    "Kb*,#aKE3b9aS3SF",
    "#s'9p)ea#3Ea3b9apP)**9KEeK5a#[BeS,Kb*,KaK))E ",
    "t\"BaaaaK,EaKaKeSaSK#VSrcaKu\xE0x)9SB)p,jaE8e#ea[",
    "Ka33\xE9$3Ea[jKea#aSaKmp,K*,aaSVK*a),KS3)PS* ",
    "ejEaQrp*)VKE#a)aa*)83b9SKS##aKv)Ea3,KBK$p5aKb*,",
    "Keb5agK6seaE83b9a66KaKe,pr,bKp8a6EapSaKb*,K\xEA" "ap,ja*,",
    "Ee,SaKEaK#$3ae)B#)n",
    "SaKEaKa3#6Kea#aSa*3a*,#e)B#))KBEa),KS3)BE[,paQ",
    "B63eaEK\xF4p8B#KS3)83SaS+#$3rKKapSaB5aKEa#aSaKBe#aaEe,",
    "3b9apBeaKK*a36##aSaKmpKb*,Ka*b#a'bKvEaS3)3S* ",
    "r#3EBeS,",
};
const char* const own5[] = {
    ")*SaKpBE)n",
    ")36#'eP#j38VEaEaK*b3SaKS#KvEaSaKKKa)S,)j)BeKaEPp#c",
    ")SpSaa*,#a)),)pP)*#3e8K*KmKm\xE0,paQrKeaKaK)[esa)'b",
    "r#*3)Ka#s'9#5aeBKa#Ea[)K*KspSapKEeKaS[p3#,B*VSap'V",
    "KBea[#bBaKp3aK#3*3VKa*aK)p*s)[eq",
    ",ja,p\xE9" "a)#3\xE9pKmK#3aSVKp3a#KeKeV[Kae,5aSa[es)pap*sKQ",
    "p3#,B*V#a*V[Be*ap#aE8K,paKreBKa#EaS)SKa#3BeaKSa)9\xE8" "b))",
    "a#ea)5a)*VKa#))),)p)BEa#SX\xE9ssBK,8Kp63BEaKeaKaKSB[ek",
};
const char* const own6[] = {
    "6sKBba*a9Kea9aE6eK\"",
    "B,KE9ea)EeKaEKS*aa*[3a9Sa#a,K8#s'9ba3sbe)a*sK\"",
    "#3E9*#E\"rpKaeS#*B')E#s*SvsKa0a)p,3pse3a*aB*",
    "63a**aaB3a)p,EBKe))EeKEbBs[eK*yrpKa0a39a#s'9",
    "[3a9aEpKa3jaB*uEar*sKBbap,$KKE#aaBx",
    "Ka)6)**a9apa#s'9$KK#vBSaBs[KBpe8EeKa3ja%",
    "rKS,VKB#aK3a*#E)a#3b*U3B*a9a*#Ks#a09DBKKb[",
    "3vSaK*a9)K6#['bK\"",
    "9ae#jsKe8,pa*83vSaK*a9KBBaK*a3aYev#a)K6#['bK\"",
    "K*0S$)**a9aK#9aKKa#a3BB3aEaBs[KB+se,3j#[eBe)",
    "UaBxaKKaBS*b[K\"rBKea*09.EaDpjp$p,b*a9ae#s6#aE)",
    "#E)Ke)K6#['b$eaEaK*Kr09a3a3vSaK*a#609)[,[",
    "GKaEap9)Ka9apjpKB39*a9BsS$VKa)pKB8KKa9aKs9K\"",
    "rK39)6,v[3a93[eaKEKa*sKB",
};
const char* const own7[] = {
    "#s'9KKVE)EeKaBp6 ",
    "#apKaBaE')pe)9#s'9KKVEa*)p,)*ba*apaeaEeKaBp6,c",
    ",K8a#aaM8a:8a[Ea*Ea[3a99eau[ed8a_8ax)p9Ba)8*sKB",
    "U3B*a9a*#Ks#a09DK#ap,'rKS,VKB#aK3a*#E)a,E$BeK",
    "r,EBa#s'9p3j)Ea#pv)p,BEK#ae)EeKaeKKaBsEKapKa)4",
    "BaeB#s'9$KKBbBSa**a)*B9aEeKa3ja*a)6Bs[c",
    "rB)#pvpKEasEKap,",
    ")EeKaeBe#s'9p*3T",
    "KeaeaEeKaa3sbKBbasKKBBj9$6#s'9eKS*a9aEK[a9ac",
    "r[3#a09D)p,K*aBEB$#UKa*#E)apKajbEa0apE",
    ")EeKa)9aEa[Eap3Kea9G#s'9KKB3b)p9KSa6)K\"",
    "8Bs[BKKb[[EapKa*9)**a#3b*ap9)p,3KB",
    "uEaaEbBs[$KK)epaEaSraBx63a**a3ja$0eB#Bv",
    "Bs[e3bYEaEaK0EB69a#EX**aaEaEpS$#9aEaKBBS ",
};
const char* const own8[] = {
    "**aa#$pBs[es*eT",
    "baEeKa9a*Bs[BK3,KBKE9E#s'9KB#a**a#3Sa9a)E ",
    "t\"[euEaa$YKB9*aEp#VK*a9rca#aaBx)Ka9aB03aKea[)KB",
    "Ba*Bs[KBK*0Eap,$VK#a,p8*#a**a9aB3aBpKaB6aeY* ",
    "B0#eeBa,paKKBEapBaea*b9*a*sa*Y* r39asp*)#,Ba*",
    "Ba)3aB8aKeKKB3aBs[Kea9r*KeKEag3)3a9aE8**a6)KB",
    "BK3,BaKeaK6#['bes*,pr#3Sa*)Y63vSaK*aa#Y* ",
    ")36p,KYea*#T",
    ")36p,KaBa09ap,e#a,pa9*a8Yea*#V)*)E)pKaaEY*,Bs3c",
    "KBba,3aKYS$VKaeB)**ap69aEYeBVKaEap9B9aBs[pe)",
    "e#a,pa9*aaKeapBaea*)SeaEY*,Bs3e+YBp*)#,BaKpj",
    "9aKDYea*)SaE$0a*)YBYeKBK)a,vBaBV3aeeBaKea36",
    ")SeaEa3aYeaU3B*rKpjB#Ke)34rKS,V",
    "X#9aEap9apKb69a)Y*BS$K*0$K3aKBKQ",
};
const char* const own9[] = {
    "pEa9)EBK\"",
    "['bKBEa,vEa)j63Ea[3[eE#K*a9aBYeas8KEaS$EKa#a[Q",
    "#aKeaEKSV8pKa9aP)383vS[e8j)3a)ea)p,KBK*Ka)K6#",
    "r6B$eBa)p#a#a,KZ#KBv9B0K*a#ae9*sI[e9#3aK0Ka,*)",
    "3#,)#s'9ebap'V0be#9*a,pKBKa5EeKaaE)K*aKaa*B0Y* ",
    "#Y*,+KS,VKBK)a*Bsps9EaEs*,paU3B*a9aKDBa9*9*aBB[",
    "rBsps9KB)epa*sa#aKa9)9*9*a9a3K,#eeKE[3KB",
    "6sKBba#a9a#a[3aseKea9aE[KKB[e)*sK3n",
    ",pa)E3aeaK3)KB#9aK3p[3aY*,G03e)9#K,a9aeB3sea*sc",
    "rEa3#,e63a*sKBs3aE8#B[KBKaaEb[3a9ae[3aKE",
    "Bs[e)p9pKa3jaK0[jEa*[3aG**aa[Eap,$KK#9aKp))a*sc",
    "#a#aEBpB3#,ba30e8VKaK9e[e#*eSesEaE[Eaa)KvK3B",
    ")Ks3a0aBaVKa*s$KIrj)EaKb)3EV#E)*)KY[3a3jaKeaB3bE",
    "#bKeaK*a,eVBa#XSaj7r6B9B0E)[e",
};

// The values index styles, so both lists keep the same order: sthead is 4 and picks {5, 1, 600,
// 0}, a 5 mm italic line of weight 600 that isn't centred.
enum rulestyle : uint8_t { sttitle, stlarge, stsub, stfoot, sthead, stbody, stemph, stsmall };

struct stylerow {
  float size;  // mm
  int16_t italic, weight, centred;
};

const stylerow styles[] = {
    {24, 1, 650, 1}, {14, 1, 0, 1}, {8, 1, 0, 1}, {5, 1, 0, 1},
    {5, 1, 600, 0},  {5, 0, 0, 0},  {5, 1, 0, 0}, {3.5f, 1, 0, 0},
};

// One step of a page: a line of text (the page's next own line or a shared one), a change of
// face or pen, or the header with the title at (x, y).
enum ruleop : uint8_t {
  // Each of these draws one text at the step's (x, y); only opown takes it from the page's own
  // list and moves the cursor.
  opown, optitle, opsmall, opfoota, opfootb, opsub, opclose,
  // The first four just change state and ignore style and position. opheader changes state as well
  // as drawing: it leaves pageface on the title face.
  opbodyface, optitleface, opink, opclear, opheader,
};

struct rulestep {
  ruleop op;
  rulestyle style;
  int8_t x, y;  // mm from the page's centre, y upward
};

constexpr rulestep H(int8_t x, int8_t y) { return {opown, sthead, x, y}; }
constexpr rulestep B(int8_t x, int8_t y) { return {opown, stbody, x, y}; }
constexpr rulestep E(int8_t x, int8_t y) { return {opown, stemph, x, y}; }
constexpr rulestep L(int8_t x, int8_t y) { return {opown, stlarge, x, y}; }
constexpr rulestep header(int8_t x, int8_t y) { return {opheader, sttitle, x, y}; }
constexpr rulestep closeat(int8_t x, int8_t y) { return {opclose, stbody, x, y}; }
constexpr rulestep smallat(int8_t x, int8_t y) { return {opsmall, stsmall, x, y}; }
constexpr rulestep footaat(int8_t x, int8_t y) { return {opfoota, stfoot, x, y}; }
constexpr rulestep footbat(int8_t x, int8_t y) { return {opfootb, stfoot, x, y}; }
constexpr rulestep subat(int8_t x, int8_t y) { return {opsub, stsub, x, y}; }
constexpr rulestep titlefootat(int8_t x, int8_t y) { return {optitle, stfoot, x, y}; }
// The style and zeros in these four only fill the struct; drawstep reads nothing but op for them.
constexpr rulestep tobody = {opbodyface, stbody, 0, 0};
constexpr rulestep totitle = {optitleface, stbody, 0, 0};
constexpr rulestep ink = {opink, stbody, 0, 0};
constexpr rulestep clear = {opclear, stbody, 0, 0};

// Page 1 draws its first lines in whatever face pageface holds when it is drawn.
constexpr rulestep steps1[] = {
    clear, L(-30, 65), L(20, 52), smallat(-80, -70), tobody, totitle, header(33, 24),
};
// The foot and small print come straight after the header and so get its title face; tobody then
// switches for the rest. Body lines are 5 mm in size and step down by 5 mm, with 10 mm before a
// group of E lines.
constexpr rulestep steps2[] = {
    header(0, 60), footaat(-55, -63), smallat(-80, -70), tobody,
    H(-10, 25), B(0, 20), B(0, 15), B(0, 10), B(0, 5), E(0, -5), E(0, -10),
    H(-10, -20), B(0, -25), B(0, -30), B(0, -35), B(0, -40), E(0, -50), E(0, -55),
    closeat(50, -65),
};
constexpr rulestep steps3[] = {
    header(0, 60), footaat(-55, -63), smallat(-80, -70), tobody,
    H(-10, 20), B(0, 15), B(0, 10), B(0, 5), E(0, -5), E(0, -10),
    H(-10, -20), B(0, -25), B(0, -30), B(0, -35), E(0, -45), E(0, -50),
    closeat(50, -60),
};
// Here the foot and small print come last, after tobody, so totitle has to bring the title face
// back first. Page 4 thus leaves pageface on the title face, where page 3 leaves the body face.
constexpr rulestep steps4[] = {
    header(0, 60), ink, tobody,
    H(-10, 20), B(0, 15), B(0, 10), E(0, 0), E(0, -5), E(0, -10),
    H(-10, -20), B(0, -25), B(0, -30), E(0, -40), E(0, -45),
    closeat(50, -55), totitle, footaat(-55, -63), smallat(-80, -70),
};
constexpr rulestep steps5[] = {
    header(0, 60), ink, tobody,
    H(-10, 30), B(0, 25), B(0, 20), B(0, 15),
    H(-10, -15), B(0, -20), B(0, -25), B(0, -30),
    totitle, titlefootat(-55, -63), smallat(-80, -70),
};
// Pages 6 and 7 share their layout.
#define ENGLISHHEAD(smallx) header(-40, 60), footbat(-45, -63), smallat(smallx, -70), subat(45, 55)
// ENGLISHHEAD expands to four steps, the header first so that the three lines after it get the
// title face. This page puts the small print at x -70, pages 7 to 9 at -80.
constexpr rulestep steps6[] = {
    ENGLISHHEAD(-70), tobody,
    H(0, 25), B(10, 20), B(10, 15), B(10, 10), B(10, 5), E(10, -5), E(10, -10),
    H(0, -20), B(10, -25), B(10, -30), B(10, -35), B(10, -40), E(10, -50), E(10, -55),
    closeat(50, -65),
};
constexpr rulestep steps7[] = {
    ENGLISHHEAD(-80), tobody,
    H(0, 25), B(10, 20), B(10, 15), B(10, 10), B(10, 5), E(10, -5), E(10, -10),
    H(0, -20), B(10, -25), B(10, -30), B(10, -35), B(10, -40), E(10, -50), E(10, -55),
    closeat(50, -65),
};
constexpr rulestep steps8[] = {
    ENGLISHHEAD(-80), tobody,
    H(5, 25), B(15, 20), B(15, 15), B(15, 10), B(15, 5), B(15, 0), E(15, -10),
    H(5, -20), B(15, -25), B(15, -30), B(15, -35), B(15, -40), B(15, -45), E(15, -55),
    closeat(50, -65),
};
// The E lines follow the body at the same 5 mm step, with no gap, and no closing line ends the
// page.
constexpr rulestep steps9[] = {
    ENGLISHHEAD(-80), tobody,
    H(5, 25), B(15, 20), B(15, 15), B(15, 10), E(15, 5), E(15, 0), E(15, -5),
    H(5, -20), B(15, -25), B(15, -30), B(15, -35), E(15, -40), E(15, -45), E(15, -50),
};
#undef ENGLISHHEAD

// A pointer loses the array's length, so count carries it for steps. own has no count: the
// static_assert below is what keeps the cursor inside the list.
struct rulepagedef {
  const rulestep* steps;
  int count;
  const char* const* own;
};

// PAGE(3) becomes {steps3, int(std::size(steps3)), own3}. Page n sits at index n - 1, so a tenth
// page needs an entry here, a larger rulepagecount and its own term in the static_assert.
#define PAGE(n) {steps##n, int(std::size(steps##n)), own##n}
const rulepagedef pages[] = {
    PAGE(1), PAGE(2), PAGE(3), PAGE(4), PAGE(5), PAGE(6), PAGE(7), PAGE(8), PAGE(9),
};
#undef PAGE

// Taking the array by reference keeps its length n, and constexpr lets static_assert run the
// count: two of the seven steps in steps1 are opown, which gives 2 to match the two texts of own1.
template <size_t n>
constexpr size_t owncount(const rulestep (&steps)[n]) {
  size_t k = 0;
  for (const rulestep& s : steps) k += s.op == opown;
  return k;
}

// Every own line of a page has its text, and every text its line.
static_assert(owncount(steps1) == std::size(own1) && owncount(steps2) == std::size(own2) &&
              owncount(steps3) == std::size(own3) && owncount(steps4) == std::size(own4) &&
              owncount(steps5) == std::size(own5) && owncount(steps6) == std::size(own6) &&
              owncount(steps7) == std::size(own7) && owncount(steps8) == std::size(own8) &&
              owncount(steps9) == std::size(own9));

// Own and shared texts alike arrive still scrambled. Only place and style are read from s, never
// op, so drawheader can pass a header step here as well.
void drawline(const rulestep& s, const char* stored) {
  const stylerow& st = styles[s.style];
  drawtextmm(s.x, s.y, 0, st.size, st.italic, st.weight, st.centred, unscramble(stored));
}

void blackpen() { setpencol(1, 0); }

// Sets brush, pen and face itself, as the pages that start with it have no clear step. The mark is
// placed from the title's point: header(0, 60) puts it at (35, 64).
void drawheader(int8_t x, int8_t y) {
  nobrush(*curdc);
  blackpen();
  txtset(pageface, unscramble(titleface));
  drawline(header(x, y), title);
  regmark(*curdc, float(x + 35), float(y + 4), 4);
}

// own is a reference to the caller's cursor, so the ++ in opown carries over to the next step; by
// value, each own line would draw the first text again.
void drawstep(const rulestep& s, const char* const*& own) {
  switch (s.op) {
    case opown: drawline(s, *own++); break;
    case optitle: drawline(s, title); break;
    case opsmall: drawline(s, smallprint); break;
    case opfoota: drawline(s, footera); break;
    case opfootb: drawline(s, footerb); break;
    case opsub: drawline(s, subtitle); break;
    case opclose: drawline(s, closing); break;
    case opbodyface: txtset(pageface, unscramble(bodyface)); break;
    case optitleface: txtset(pageface, unscramble(titleface)); break;
    case opink: blackpen(); break;
    case opclear: nobrush(*curdc); blackpen(); break;
    case opheader: drawheader(s.x, s.y); break;
  }
}

}  // namespace

void rulepagetext(int16_t page) {
  // The last rules page is 9 for the page buttons too: the shell holds it as a constant
  // (rulelast), so there is nothing left to set here.
  if (page < 1 || page > rulepagecount || !curdc) return;
  // Page 1 maps to index 0 and page 9 to 8. The test above also stands for the *curdc used in
  // drawheader and opclear.
  const rulepagedef& p = pages[page - 1];
  // The cursor is new for each call, so a repaint starts again at the page's first text.
  const char* const* own = p.own;
  for (int i = 0; i < p.count; ++i) drawstep(p.steps[i], own);
}
