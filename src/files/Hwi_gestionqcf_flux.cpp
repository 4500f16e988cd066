// The compact tag stream, the words and digits of flags and enumerations, dates, and the
// rebuild of a configuration file from a stream read back from a master module.
#include "Hwi_gestionqcf.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "Hwi_xmloutils.h"
#include "KorvaneTools.h"
#include "SafeFile.h"
#include "Prompt.h"
#include "TextCodec.h"
#include "XmlSeal.h"

using namespace qcf;

// ---- stream ------------------------------------------------------------------------------

void TFluxQcf::AjouteMarqueur(std::string_view tag)
{
    // A marker is the tag alone, with no length and no value; the readers tell it apart from a
    // field only by where it stands in the stream.
    corps_.append(tag);
}

// A field is the tag, then two hex digits giving the value's length, then the value itself. For
// example, tag "1" with value "abc" adds "103abc".
void TFluxQcf::AjouteChamp(std::string_view tag, std::string_view valeur)
{
    // A value over 255 characters is dropped, but later fields still go in. Only the first such
    // problem is kept, quoting its first 40 characters without control bytes and converted to
    // UTF-8. From then on AvecLongueur returns empty, so the broken body never reaches a file.
    if (valeur.size() > kValeurMax) {
        if (erreur_.empty())
            erreur_ = "Le texte \"" + TextCodec::Cp1252ToUtf8(TGestionQcf::TexteXml(valeur.substr(0, 40)))
                    + "...\" dépasse "
                    + std::to_string(kValeurMax) + " caractères.";
        return;
    }
    corps_.append(tag);
    corps_.append(OctetVersHex(static_cast<unsigned char>(valeur.size())));
    corps_.append(valeur);
}

// The four-digit prefix counts itself. A 100-character body gets the prefix for 104, so the
// longest body that can be stored is 65531 characters.
std::string TFluxQcf::AvecLongueur()
{
    if (!erreur_.empty())
        return {};
    // This is reached only while no error is held, so it never hides an earlier over-long value.
    // Once it is set, every later call also returns empty.
    if (corps_.size() + 4 > kFluxMax) {
        erreur_ = "La configuration dépasse la taille mémoire du module maître ("
                + std::to_string(corps_.size() + 4) + " caractères pour "
                + std::to_string(kFluxMax) + ").";
        return {};
    }
    return MotVersHex(static_cast<int>(corps_.size() + 4)) + corps_;
}

// ---- words -------------------------------------------------------------------------------

TGestionQcf::TGestionQcf(Component*) {}

// Each word function maps the known codes and sends any other code to its last word. Here any code
// but 1, 0 included, writes "No".
std::string TGestionQcf::BoolVersXml(unsigned char c) { return c == 1 ? "Yes" : "No"; }
// Code 1 gives "Cde" and code 3 gives "Def". Any other code gives "Perm", which XmlVersMode reads
// back as 2. So a code of 0 comes back from a file as 2.
std::string TGestionQcf::ModeVersXml(unsigned char c) { return c == 1 ? "Cde" : c == 3 ? "Def" : "Perm"; }
std::string TGestionQcf::ClignoVersXml(unsigned char c) { return c == 1 ? "S0" : c == 2 ? "S1" : "No"; }
// Codes 1 and 2 give "Type_2" and "Type_3"; every other code falls back to "Type_1", which reads
// back as 0.
std::string TGestionQcf::SignalVersXml(unsigned char c) { return c == 1 ? "Type_2" : c == 2 ? "Type_3" : "Type_1"; }
std::string TGestionQcf::TraitementVersXml(unsigned char c)
{
    return c == 1 ? "Variation" : c == 2 ? "Increment" : c == 3 ? "Decrement" : "Affectation";
}
// This one tests for 0 rather than 1: only code 0 is "Continue" and every other code is
// "Discontinue".
std::string TGestionQcf::MatriceVersXml(unsigned char c) { return c == 0 ? "Continue" : "Discontinue"; }
std::string TGestionQcf::TypeMessVersXml(unsigned char c) { return c == 1 ? "Clignotant" : c == 2 ? "Chainage" : "Fixe"; }

// The readers are the inverse of the writers. Any word they do not know, an empty attribute
// included, gives the fallback code: 0 here.
unsigned char TGestionQcf::XmlVersBool(std::string_view m) { return m == "Yes" ? 1 : 0; }
// "Perm" and unknown words both read as 2, not 0, so this is the one mapping whose fallback is not
// zero.
unsigned char TGestionQcf::XmlVersMode(std::string_view m) { return m == "Cde" ? 1 : m == "Def" ? 3 : 2; }
unsigned char TGestionQcf::XmlVersCligno(std::string_view m) { return m == "S0" ? 1 : m == "S1" ? 2 : 0; }
unsigned char TGestionQcf::XmlVersSignal(std::string_view m) { return m == "Type_2" ? 1 : m == "Type_3" ? 2 : 0; }
unsigned char TGestionQcf::XmlVersTraitement(std::string_view m)
{
    return m == "Variation" ? 1 : m == "Increment" ? 2 : m == "Decrement" ? 3 : 0;
}
unsigned char TGestionQcf::XmlVersMatrice(std::string_view m) { return m == "Discontinue" ? 1 : 0; }
unsigned char TGestionQcf::XmlVersTypeMess(std::string_view m) { return m == "Clignotant" ? 1 : m == "Chainage" ? 2 : 0; }

// ---- digits ------------------------------------------------------------------------------

std::string TGestionQcf::BoolVersChamp(unsigned char c) { return c == 1 ? "1" : "0"; }
// The stream digits are not the model codes. Mode 1 goes out as "2", 3 as "3", and anything else
// as "4". The ChampVersXml functions below turn these digits straight into file words, so a
// read-back goes digit, then word, then code: 1, "2", "Cde", 1.
std::string TGestionQcf::ModeVersChamp(unsigned char c) { return c == 1 ? "2" : c == 3 ? "3" : "4"; }
// Blink codes 1 and 2 become "2" and "3"; anything else becomes "0", which ChampVersXmlCligno
// turns back into "No".
std::string TGestionQcf::ClignoVersChamp(unsigned char c) { return c == 1 ? "2" : c == 2 ? "3" : "0"; }
// Signal digits start at "2": code 0 or unknown becomes "2", 1 becomes "3" and 2 becomes "4".
// ChampVersXmlSignal sends any digit outside "3" and "4" to "Type_1".
std::string TGestionQcf::SignalVersChamp(unsigned char c) { return c == 1 ? "3" : c == 2 ? "4" : "2"; }
std::string TGestionQcf::TraitementVersChamp(unsigned char c)
{
    // Processing codes 1 to 3 become "3" to "5", and every other code becomes "2", the digit for
    // "Affectation".
    return c == 1 ? "3" : c == 2 ? "4" : c == 3 ? "5" : "2";
}
// Only code 0 is "2", the continuous matrix, and the reverse gives "Continue" only for "2". Any
// other digit, even a damaged one, becomes "Discontinue".
std::string TGestionQcf::MatriceVersChamp(unsigned char c) { return c == 0 ? "2" : "3"; }
std::string TGestionQcf::TypeMessVersChamp(unsigned char c) { return c == 1 ? "3" : c == 2 ? "4" : "2"; }

// The digit-to-word functions never fail: an unexpected digit gives the default word, not an
// error, so the rebuild cannot refuse a stream for a bad enumeration digit.
std::string TGestionQcf::ChampVersXmlBool(std::string_view d) { return d == "1" ? "Yes" : "No"; }
std::string TGestionQcf::ChampVersXmlMode(std::string_view d) { return d == "2" ? "Cde" : d == "3" ? "Def" : "Perm"; }
std::string TGestionQcf::ChampVersXmlCligno(std::string_view d) { return d == "2" ? "S0" : d == "3" ? "S1" : "No"; }
std::string TGestionQcf::ChampVersXmlSignal(std::string_view d) { return d == "3" ? "Type_2" : d == "4" ? "Type_3" : "Type_1"; }
std::string TGestionQcf::ChampVersXmlTraitement(std::string_view d)
{
    return d == "3" ? "Variation" : d == "4" ? "Increment" : d == "5" ? "Decrement" : "Affectation";
}
std::string TGestionQcf::ChampVersXmlMatrice(std::string_view d) { return d == "2" ? "Continue" : "Discontinue"; }
std::string TGestionQcf::ChampVersXmlTypeMess(std::string_view d) { return d == "3" ? "Clignotant" : d == "4" ? "Chainage" : "Fixe"; }

// ---- texts -------------------------------------------------------------------------------

namespace {

// Bytes below 0x20 other than tab, line feed and carriage return have no place in XML 1.0.
bool ControleInterdit(unsigned char c)
{
    // Tab, line feed and carriage return pass. Bytes 0x7F and above are not tested, so CP1252
    // accented letters are kept.
    return c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D;
}

} // namespace

// A first pass looks for a forbidden byte, and text without one comes back as it was. Otherwise
// each forbidden byte is removed, not replaced: "A\x01B" becomes "AB", so the result can be
// shorter than the input.
std::string TGestionQcf::TexteXml(std::string_view cp1252)
{
    bool propreDeja = true;
    for (char c : cp1252)
        propreDeja = propreDeja && !ControleInterdit(static_cast<unsigned char>(c));
    if (propreDeja)
        return std::string(cp1252);
    std::string propre;
    propre.reserve(cp1252.size());
    for (char c : cp1252)
        if (!ControleInterdit(static_cast<unsigned char>(c)))
            propre += c;
    return propre;
}

// ---- dates -------------------------------------------------------------------------------

namespace {

// Days from 1 January 1970 of a civil date (proleptic Gregorian).
long JoursDepuis1970(long a, unsigned m, unsigned j)
{
    // The year is counted from March, so the leap day falls at its end. For example, 1 January
    // 1970 becomes year 1969, month index 10 and day of year 306. With era 4 and year of era 369
    // that gives 135080 days, and 4 × 146097 + 135080 − 719468 = 0.
    a -= m <= 2;
    // Floor division: a negative year must fall in the era below it, where plain integer division
    // would round towards zero.
    const long ere = (a >= 0 ? a : a - 399) / 400;
    const unsigned ae = static_cast<unsigned>(a - ere * 400);
    const unsigned aj = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + j - 1;
    const unsigned ej = ae * 365 + ae / 4 - ae / 100 + aj;
    return ere * 146097 + static_cast<long>(ej) - 719468;
}

// The inverse of JoursDepuis1970 for any day count, negative ones included. It also shifts to a
// year starting in March, and adds the year back for January and February at the end.
void DateCivile(long z, long& a, unsigned& m, unsigned& j)
{
    z += 719468;
    const long ere = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned ej = static_cast<unsigned>(z - ere * 146097);
    const unsigned ae = (ej - ej / 1460 + ej / 36524 - ej / 146096) / 365;
    a = static_cast<long>(ae) + ere * 400;
    const unsigned aj = ej - (365 * ae + ae / 4 - ae / 100);
    const unsigned mp = (5 * aj + 2) / 153;
    j = aj - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    a += m <= 2;
}

// The model's dates are doubles whose whole part counts days from 30 December 1899 and whose
// fraction is the time of day. Compose and DateVersTexte convert through 1970 with this offset.
constexpr long kDecalage1899 = 25569; // days from 30 Dec 1899 to 1 Jan 1970

// Each field is range-checked, then the date is sent through a day count and back. An impossible
// day comes back changed, so it fails: 30 February 2023 becomes 2 March, its month no longer
// matches, and the date is refused. The year range also keeps DateVersTexte's year to four digits.
bool DateValide(long a, unsigned m, unsigned j, unsigned h, unsigned mi, unsigned s)
{
    if (a < 1 || a > 9999 || m < 1 || m > 12 || j < 1 || h > 23 || mi > 59 || s > 59)
        return false;
    long aa; unsigned mm, jj;
    DateCivile(JoursDepuis1970(a, m, j), aa, mm, jj);
    return mm == m && jj == j;
}

// 2 January 1970 at 12:00 gives 1 + 25569 + 0.5 = 25570.5. 29 December 1899 at 06:00 gives −1 −
// 0.25 = −1.25, so the magnitude of the fraction is always the time of day.
double Compose(long a, unsigned m, unsigned j, unsigned h, unsigned mi, unsigned s)
{
    const double jours = static_cast<double>(JoursDepuis1970(a, m, j) + kDecalage1899);
    const double heure = (h * 3600.0 + mi * 60.0 + s) / 86400.0;
    // Before 1900 the day count is negative and the time of day still counts forwards.
    return jours < 0 ? jours - heure : jours + heure;
}

// Reads up to `max` digits (at least one) at `p`.
bool Nombre(const std::string& t, std::size_t& p, int max, unsigned& v)
{
    // The loop stops at a non-digit, at the end of the text, or after `max` digits. `p` then
    // stands just after the digits read, so any extra digit is left for the next check to reject.
    // On failure `v` is 0 and `p` has not moved.
    int n = 0;
    v = 0;
    while (p < t.size() && n < max && t[p] >= '0' && t[p] <= '9') {
        v = v * 10 + static_cast<unsigned>(t[p] - '0');
        ++p;
        ++n;
    }
    return n > 0;
}

bool Caractere(const std::string& t, std::size_t& p, char c)
{
    // `p` moves only on a match, so a failed optional check such as the seconds colon leaves the
    // position unchanged.
    if (p < t.size() && t[p] == c) {
        ++p;
        return true;
    }
    return false;
}

// A date as read, checked and turned into a day count.
bool Date(long a, unsigned m, unsigned j, unsigned h, unsigned mi, unsigned s, double* date)
{
    if (!DateValide(a, m, j, h, mi, s))
        return false;
    *date = Compose(a, m, j, h, mi, s);
    return true;
}

// What may follow the day at `p`: nothing, or one of `separateurs`, hours and minutes, the
// seconds if any, and nothing after them.
bool Heure(const std::string& t, std::size_t p, std::string_view separateurs, unsigned& h, unsigned& mi,
           unsigned& s)
{
    // With nothing after the day, the caller's hour, minute and second stay at 0. A time needs
    // hours and minutes of one or two digits each, so "9:05" reads as 9 h 05 and 0 seconds.
    if (p == t.size())
        return true;
    if (separateurs.find(t[p]) == std::string_view::npos)
        return false;
    ++p;
    if (!Nombre(t, p, 2, h) || !Caractere(t, p, ':') || !Nombre(t, p, 2, mi))
        return false;
    // A second colon commits to seconds: "10:30:" fails, while "10:30" is read with no seconds.
    if (Caractere(t, p, ':') && !Nombre(t, p, 2, s))
        return false;
    // Anything left over, such as a time-zone mark or a fifth year digit that Nombre did not take,
    // rejects the whole form.
    return p == t.size();
}

// Day and month may have one or two digits but the year must have exactly four. "1/2/2024" reads
// as 1 February 2024, while "1/2/24" fails here and is left to the other forms.
bool FormeFrancaise(const std::string& t, double* date)
{
    std::size_t p = 0;
    unsigned j, m, a, h = 0, mi = 0, s = 0;
    if (!Nombre(t, p, 2, j) || !Caractere(t, p, '/') || !Nombre(t, p, 2, m) || !Caractere(t, p, '/'))
        return false;
    const std::size_t debutAn = p;
    // Nombre stops after four digits, so a year of two or three digits fails here. A fifth digit
    // stays in the text and Heure refuses it because it is not a space.
    if (!Nombre(t, p, 4, a) || p - debutAn != 4)
        return false;
    return Heure(t, p, " ", h, mi, s) && Date(a, m, j, h, mi, s, date);
}

// The year must take exactly the first four characters, and the time may follow after either "T"
// or a space: "2024-02-01T08:30:15" or "2024-02-01 08:30".
bool FormeIso(const std::string& t, double* date)
{
    std::size_t p = 0;
    unsigned a, m, j, h = 0, mi = 0, s = 0;
    if (!Nombre(t, p, 4, a) || p != 4 || !Caractere(t, p, '-') || !Nombre(t, p, 2, m)
        || !Caractere(t, p, '-') || !Nombre(t, p, 2, j))
        return false;
    return Heure(t, p, "T ", h, mi, s) && Date(a, m, j, h, mi, s, date);
}

bool FormeSysteme(const std::string& t, double* date)
{
    // Three forms of the current C locale are tried in turn: its date and time, its full form,
    // then its date alone. A form counts only if strptime takes the whole text. A form that parses
    // but gives an impossible date, or a 60th second, is refused by Date and the next form is
    // tried.
    for (const char* forme : {"%x %X", "%c", "%x"}) {
        std::tm tm{};
        const char* fin = strptime(t.c_str(), forme, &tm);
        if (fin == nullptr || *fin != '\0')
            continue;
        // strptime gives years from 1900 and months from 0; they are put back to calendar values
        // before Date checks them.
        const long a = tm.tm_year + 1900;
        const unsigned m = static_cast<unsigned>(tm.tm_mon + 1), j = static_cast<unsigned>(tm.tm_mday);
        const unsigned h = static_cast<unsigned>(tm.tm_hour), mi = static_cast<unsigned>(tm.tm_min);
        const unsigned s = static_cast<unsigned>(tm.tm_sec);
        if (Date(a, m, j, h, mi, s, date))
            return true;
    }
    return false;
}

} // namespace

// A non-finite date is written as day 0, "30/12/1899". For example 25570.75 splits into day 25570
// and 64800 seconds, which gives "02/01/1970 18:00:00". −1.25 gives "29/12/1899 06:00:00", the
// inverse of Compose.
std::string TGestionQcf::DateVersTexte(double date)
{
    if (!std::isfinite(date))
        date = 0;
    double jours = std::trunc(date);
    // The fraction's magnitude is used because Compose stores a negative date's time with the sign
    // of its day count.
    long secondes = std::lround(std::fabs(date - jours) * 86400.0);
    // Rounding can reach a whole day: 0.9999999 gives 86400 seconds, so the day moves one step
    // away from zero and the time becomes midnight, which is then left out.
    if (secondes >= 86400) {
        secondes = 0;
        jours += date < 0 ? -1 : 1;
    }
    long a;
    unsigned m, j;
    DateCivile(static_cast<long>(jours) - kDecalage1899, a, m, j);
    char texte[48];
    if (secondes == 0)
        std::snprintf(texte, sizeof texte, "%02u/%02u/%04ld", j, m, a);
    else
        std::snprintf(texte, sizeof texte, "%02u/%02u/%04ld %02ld:%02ld:%02ld", j, m, a,
                      secondes / 3600, (secondes / 60) % 60, secondes % 60);
    return texte;
}

bool TGestionQcf::TexteVersDate(const std::string& texte, double* date)
{
    // Empty text or no target gives false, and `*date` is left as it was.
    if (texte.empty() || date == nullptr)
        return false;
    // Each form writes `*date` only once the date passes Date, so a form that fails part-way
    // changes nothing. French comes first, so "01/02/2024" always means 1 February, whatever order
    // the workstation's locale uses.
    return FormeFrancaise(texte, date) || FormeSysteme(texte, date) || FormeIso(texte, date);
}

// ---- rebuild -----------------------------------------------------------------------------

bool TGestionQcf::LitChamp(char tag, std::string_view corps, std::size_t& pos, std::string& valeur)
{
    // On any failure `valeur` is empty and `pos` has not moved, so callers can try another tag at
    // the same place. For example, with "203abc", `pos` 0 and tag '2', the value is "abc" and
    // `pos` becomes 6.
    valeur.clear();
    if (pos >= corps.size() || corps[pos] != tag)
        return false;
    // The tag and its two length digits must all be there before the length can be read.
    if (pos + 3 > corps.size())
        return false;
    unsigned char longueur = 0;
    if (!HexVersOctet(corps.substr(pos + 1, 2), &longueur))
        return false;
    // A length that runs past the end of the read-back fails rather than taking a shorter value.
    if (pos + 3 + longueur > corps.size())
        return false;
    valeur.assign(corps.substr(pos + 3, longueur));
    pos += 3 + longueur;
    return true;
}

namespace {

// Moves only on a match. The readers use it as a loop test for repeated entries and as an `if` for
// optional sections, so a missing section simply ends that loop.
bool Marqueur(char tag, std::string_view corps, std::size_t& pos)
{
    if (pos < corps.size() && corps[pos] == tag) {
        ++pos;
        return true;
    }
    return false;
}

// Reads the fields of `champs` in order into attributes of `noeud`; a conversion may turn a
// digit into its file word.
struct Champ {
    // The tag expected in the stream for this attribute.
    char tag;
    const char* attribut;
    // Null when the stream's value goes into the file as it is.
    std::string (*conversion)(std::string_view) = nullptr;
};

// The fields must come in the order of the array, which is the stream's order, not the order of
// their tags. A missing or out-of-place field stops the read with false, leaving the attributes
// already set on `noeud`. The caller then drops the whole document.
template <std::size_t N>
bool Champs(xmlNodePtr noeud, const Champ (&champs)[N], std::string_view corps, std::size_t& pos)
{
    std::string valeur;
    for (const Champ& c : champs) {
        if (!TGestionQcf::LitChamp(c.tag, corps, pos, valeur))
            return false;
        Attribut(noeud, c.attribut, c.conversion ? c.conversion(valeur) : valeur);
    }
    return true;
}

// Shared by power and control modules. In analog measures the Used flag comes before UserLabel, so
// tag '3' is expected before tag '2'.
const Champ kEntree[] = {{'0', "GenericLabel"}, {'1', "Position"}, {'2', "Used", &TGestionQcf::ChampVersXmlBool},
                         {'3', "UserLabel"}};
const Champ kAnalog[] = {{'0', "GenericLabel"}, {'1', "Position"}, {'3', "Used", &TGestionQcf::ChampVersXmlBool},
                         {'2', "UserLabel"}};

} // namespace

// A null parent means no 'C' section has come yet, and the rebuild fails. Sections must follow the
// order below. One that comes out of order ends this module, and the main loop then sees its tag
// and fails on it. A marker present with bad fields fails; an absent marker just leaves that
// element out.
bool TGestionQcf::ReconstruitModPui(xmlNodePtr parent, std::string_view corps, std::size_t& pos)
{
    if (parent == nullptr)
        return false;
    xmlNodePtr mod = Element(parent, "Module_BP");
    static const Champ tete[] = {{'0', "TypeModul"}, {'1', "GenericName"}, {'2', "UserName"},
                                 {'3', "Identifiant"}, {'4', "Adresse_I2C"}, {'5', "Type_HW"}};
    if (!Champs(mod, tete, corps, pos))
        return false;
    while (Marqueur('7', corps, pos))
        if (!Champs(Element(mod, "Entree_Logique"), kEntree, corps, pos))
            return false;
    while (Marqueur('8', corps, pos))
        if (!Champs(Element(mod, "Mes_Analog"), kAnalog, corps, pos))
            return false;
    // The output fields come in stream order: the standby flag, tag '6', is read before the blink
    // mode, tag '5'.
    static const Champ sortie[] = {
        {'0', "GenericLabel"}, {'1', "Position"}, {'2', "Used", &ChampVersXmlBool}, {'3', "UserLabel"},
        {'4', "Mode", &ChampVersXmlMode}, {'6', "MaintVeille", &ChampVersXmlBool},
        {'5', "Cligno", &ChampVersXmlCligno}, {'7', "ClignoInv", &ChampVersXmlBool},
        {'8', "Chouv", &ChampVersXmlBool}, {'9', "JN", &ChampVersXmlBool}};
    while (Marqueur('9', corps, pos))
        if (!Champs(Element(mod, "Sortie"), sortie, corps, pos))
            return false;
    static const Champ cligno[] = {{'0', "S0_Tb"}, {'1', "S0_TOn"}, {'2', "S0_TOff"},
                                   {'3', "S1_Tb"}, {'4', "S1_TOn"}, {'5', "S1_TOff"}};
    if (Marqueur(':', corps, pos) && !Champs(Element(mod, "Clignotement"), cligno, corps, pos))
        return false;
    static const Champ nuit[] = {{'0', "Periode"}, {'1', "TOn"}};
    if (Marqueur(';', corps, pos) && !Champs(Element(mod, "ModeNuit"), nuit, corps, pos))
        return false;
    static const Champ defil[] = {{'0', "Position"}};
    static const Champ etape[] = {{'0', "Num"}, {'1', "Sequence"}, {'2', "Timing"}};
    // Each sequence is a '=' marker, its Position, then any number of steps opened by marker '1'.
    // After a step's last field, a further '1' starts another step.
    while (Marqueur('=', corps, pos)) {
        xmlNodePtr d = Element(mod, "Defilement");
        if (!Champs(d, defil, corps, pos))
            return false;
        while (Marqueur('1', corps, pos))
            if (!Champs(Element(d, "Step"), etape, corps, pos))
                return false;
    }
    static const Champ tonal[] = {{'0', "Position"}, {'1', "Id"}};
    static const Champ pas[] = {{'0', "Num"}, {'1', "Signal", &ChampVersXmlSignal},
                                {'2', "Traitement", &ChampVersXmlTraitement}, {'3', "Freq"}, {'4', "Timing"}};
    // Tones work the same way with marker '>' and step marker 'G'; the step's Signal and
    // Traitement digits are turned back into their file words.
    while (Marqueur('>', corps, pos)) {
        xmlNodePtr t = Element(mod, "Tonalite");
        if (!Champs(t, tonal, corps, pos))
            return false;
        while (Marqueur('G', corps, pos))
            if (!Champs(Element(t, "StepTonal"), pas, corps, pos))
                return false;
    }
    static const Champ zandor[] = {{'0', "Tonal_1"}, {'1', "Tonal_2"}, {'2', "Tonal_3"}};
    if (Marqueur('@', corps, pos) && !Champs(Element(mod, "ZandorTones"), zandor, corps, pos))
        return false;
    static const Champ ratio[] = {{'0', "ModeJour"}, {'1', "ModeNuit"}};
    if (Marqueur('<', corps, pos) && !Champs(Element(mod, "Ratio_MPower"), ratio, corps, pos))
        return false;
    // The day and night levels of the first tone are required. Each later one is tried in turn,
    // and if its tag is not at `pos`, the attribute is left out and the position does not move.
    if (Marqueur('?', corps, pos)) {
        xmlNodePtr niveaux = Element(mod, "Tones_Level");
        static const Champ requis[] = {{'0', "J1"}, {'3', "N1"}};
        if (!Champs(niveaux, requis, corps, pos))
            return false;
        // Older masters stored only the first tone's levels.
        static const Champ facultatifs[] = {{'1', "J2"}, {'4', "N2"}, {'2', "J3"}, {'5', "N3"}};
        std::string valeur;
        for (const Champ& c : facultatifs)
            if (LitChamp(c.tag, corps, pos, valeur))
                Attribut(niveaux, c.attribut, valeur);
    }
    // The panel header, card count and matrix, is required once '[' is seen. Each '2' then opens a
    // message of number, type and three texts.
    if (Marqueur('[', corps, pos)) {
        xmlNodePtr param = Element(mod, "Param");
        static const Champ tete_pmv[] = {{'0', "NbCartes"}, {'1', "Matrice", &ChampVersXmlMatrice}};
        if (!Champs(param, tete_pmv, corps, pos))
            return false;
        static const Champ mess[] = {{'0', "Num"}, {'1', "Type", &ChampVersXmlTypeMess},
                                     {'2', "Text_1"}, {'3', "Text_2"}, {'4', "Text_3"}};
        while (Marqueur('2', corps, pos))
            if (!Champs(Element(param, "Message"), mess, corps, pos))
                return false;
    }
    return true;
}

// Sections go in order: header with BarGraph, keys ':', logical inputs '7', analog '8', lamps '9',
// display slots ';', then an optional backlight '<'. The same marks mean other sections in a power
// module.
bool TGestionQcf::ReconstruitModCde(xmlNodePtr parent, std::string_view corps, std::size_t& pos)
{
    if (parent == nullptr)
        return false;
    xmlNodePtr mod = Element(parent, "Module_CD");
    static const Champ tete[] = {{'0', "TypeModul"}, {'1', "GenericName"}, {'2', "UserName"},
                                 {'3', "Identifiant"}, {'4', "BarGraph", &ChampVersXmlBool},
                                 {'5', "Type_HW"}, {'6', "Adresse_I2C"}};
    if (!Champs(mod, tete, corps, pos))
        return false;
    static const Champ touche[] = {{'0', "GenericLabel"}, {'1', "Position"}, {'2', "ImageFile"}, {'3', "UserLabel"}};
    while (Marqueur(':', corps, pos))
        if (!Champs(Element(mod, "Touche"), touche, corps, pos))
            return false;
    while (Marqueur('7', corps, pos))
        if (!Champs(Element(mod, "Entree_Logique"), kEntree, corps, pos))
            return false;
    while (Marqueur('8', corps, pos))
        if (!Champs(Element(mod, "Mes_Analog"), kAnalog, corps, pos))
            return false;
    static const Champ led[] = {{'0', "GenericLabel"}, {'1', "Position"}, {'2', "UserLabel"}};
    while (Marqueur('9', corps, pos))
        if (!Champs(Element(mod, "Led_Indic"), led, corps, pos))
            return false;
    static const Champ blc[] = {{'0', "SEQ"}, {'1', "NumMess"}, {'2', "Module_ID"}, {'3', "Position_ID"},
                                {'4', "CoefMultiplicateur"}, {'5', "CoefResolution"}, {'6', "CoefOffset"},
                                {'7', "PositionVarIns"}, {'8', "NbCarAff"}, {'9', "NbCarApSep"},
                                {'A', "Separateur"}};
    while (Marqueur(';', corps, pos))
        if (!Champs(Element(mod, "MessBlc_Indic"), blc, corps, pos))
            return false;
    static const Champ retro[] = {{'0', "Value"}};
    if (Marqueur('<', corps, pos) && !Champs(Element(mod, "Voyant_RetroEclairage"), retro, corps, pos))
        return false;
    return true;
}

bool TGestionQcf::ReconstruitModInt(xmlNodePtr parent, std::string_view corps, std::size_t& pos)
{
    if (parent == nullptr)
        return false;
    xmlNodePtr mod = Element(parent, "Module_Int");
    static const Champ tete[] = {{'0', "TypeModul"}, {'1', "GenericName"}, {'2', "UserName"}, {'3', "Identifiant"}};
    if (!Champs(mod, tete, corps, pos))
        return false;
    // Each '4' opens a Param. Every '0' field after it becomes Val_0, Val_1 and so on, until a tag
    // other than '0' comes, so a Param may have no values. For example, "4", "001x", "002yz" gives
    // Val_0="x" and Val_1="yz".
    while (Marqueur('4', corps, pos)) {
        xmlNodePtr param = Element(mod, "Param");
        std::string valeur;
        for (int i = 0; LitChamp('0', corps, pos, valeur); ++i)
            Attribut(param, ("Val_" + std::to_string(i)).c_str(), valeur);
    }
    return true;
}

// Null when no 'D' section mark has come yet, which fails the rebuild. Inputs '3', outputs '4' and
// messages '5' follow in that order, the inputs and outputs sharing one field layout.
bool TGestionQcf::ReconstruitAsservissement(xmlNodePtr parent, std::string_view corps, std::size_t& pos)
{
    if (parent == nullptr)
        return false;
    xmlNodePtr ass = Element(parent, "Asservissement");
    static const Champ tete[] = {{'0', "Classement"}, {'1', "Id"}, {'2', "UserName"}};
    if (!Champs(ass, tete, corps, pos))
        return false;
    static const Champ inout[] = {{'0', "Num"}, {'1', "Module"}, {'2', "Position"}};
    while (Marqueur('3', corps, pos))
        if (!Champs(Element(ass, "Entree"), inout, corps, pos))
            return false;
    while (Marqueur('4', corps, pos))
        if (!Champs(Element(ass, "Sortie"), inout, corps, pos))
            return false;
    static const Champ mess[] = {{'0', "Num"}, {'1', "Mess"}};
    while (Marqueur('5', corps, pos))
        if (!Champs(Element(ass, "Message"), mess, corps, pos))
            return false;
    return true;
}

// Null until an 'F' section mark has come.
bool TGestionQcf::ReconstruitMessage(xmlNodePtr parent, std::string_view corps, std::size_t& pos)
{
    if (parent == nullptr)
        return false;
    xmlNodePtr mess = Element(parent, "Message_systeme");
    static const Champ champs[] = {{'0', "Classement"}, {'1', "UserName"}, {'2', "GenName"}, {'3', "Message"}};
    return Champs(mess, champs, corps, pos);
}

// The six parameters come in this fixed order. Each is its marker '0' to '5' followed by one field
// tagged '6'; "0", "6013" gives Nb_Reinjection the Value "3". A missing or reordered parameter
// fails the rebuild.
bool TGestionQcf::ReconstruitParametres(xmlNodePtr parent, std::string_view corps, std::size_t& pos)
{
    static const char* const noms[] = {"Nb_Reinjection", "Nb_Charge_Ouverte", "Nb_Court_Circuit",
                                       "Tempo_Veille", "Tempo_Arret", "TimeOut_LockArret"};
    std::string valeur;
    for (int i = 0; i < 6; ++i) {
        if (!Marqueur(static_cast<char>('0' + i), corps, pos))
            return false;
        xmlNodePtr p = Element(parent, noms[i]);
        if (!LitChamp('6', corps, pos, valeur))
            return false;
        Attribut(p, "Value", valeur);
    }
    return true;
}

unsigned char TGestionQcf::ReconstruitConfigQcf(TConfig_Etendu*, const std::string& path,
                                                const char* donnees, unsigned longueur)
{
    // One message for every case where the read-back cannot be turned into a document; each
    // failure path shows a message and returns 0.
    static const char* const kIlisible = "Erreur fichier non reconstruie";
    auto echec = [](const std::string& texte) {
        Prompt().Message(texte, "", PromptButtons::Ok, PromptIcon::None);
        return static_cast<unsigned char>(0);
    };
    // A stream that read well but found no place on the disk (a folder gone or without the
    // right to write, a full disk): the user is told which file, not that the stream is bad.
    auto nonEcrit = [&echec, &path] { return echec("Impossible d'écrire le fichier :\n" + path); };
    // A stream reaches at most 65535 characters with its four-digit prefix.
    if (donnees == nullptr || longueur == 0 || longueur > TFluxQcf::kFluxMax - 4)
        return echec(kIlisible);
    // The body is only viewed, not copied; `donnees` must stay valid until the function returns.
    const std::string_view corps(donnees, longueur);
    // Bytes XML cannot hold mean a damaged read-back: they could not be kept in the file.
    for (char c : corps)
        if (ControleInterdit(static_cast<unsigned char>(c)))
            return echec(kIlisible);
    // Every stream opens with 'A'; the loop below starts just after it.
    if (corps[0] != 'A')
        return echec(kIlisible);

    // Built in memory first: nothing is written before the whole stream has been read.
    xmlNodePtr racine = nullptr;
    // The document owns the tree. `racine` is its root, and every element made below belongs to
    // it.
    Doc doc = NouveauDocument(&racine);
    if (!doc)
        return echec(kIlisible);
    // Module, interlock and message entries need their section element to exist first. Until its
    // section mark has come, the matching pointer stays null and the entry fails.
    xmlNodePtr archi = nullptr, asserv = nullptr, messages = nullptr;
    bool echoue = false;
    std::size_t pos = 1;
    std::string valeur;
    // The loop reads one tag at a time, and each case consumes its own tag and fields. It stops at
    // the end of the body or at the first failure.
    while (pos < corps.size() && !echoue) {
        const char c = corps[pos];
        switch (c) {
        case 'B': {
            xmlNodePtr info = Element(racine, "InfoGenerales");
            ++pos;
            static const Champ champs[] = {{'0', "Description"}, {'1', "Generateur"}, {'2', "Date"}};
            echoue = !Champs(info, champs, corps, pos);
            break;
        }
        case 'C': {
            archi = Element(racine, "Archi_Hardware");
            ++pos;
            static const Champ champs[] = {{'0', "TensionAlim"}};
            echoue = !Champs(archi, champs, corps, pos);
            break;
        }
        // 'D' and 'F' carry no fields: they only open the parent for the 'd' and 'e' entries that
        // follow.
        case 'D':
            asserv = Element(racine, "Asservissements");
            ++pos;
            break;
        case 'E': {
            xmlNodePtr param = Element(racine, "Parametres_Generaux");
            ++pos;
            echoue = !ReconstruitParametres(param, corps, pos);
            break;
        }
        case 'F':
            messages = Element(racine, "Messages_systeme");
            ++pos;
            break;
        // The lock value must end the stream: any character after its field fails the rebuild.
        case 'H': {
            xmlNodePtr verrou = Element(racine, "KorvaneLock");
            ++pos;
            echoue = !LitChamp('0', corps, pos, valeur) || pos != corps.size();
            if (!echoue)
                Attribut(verrou, "Value", valeur);
            break;
        }
        // Lower-case tags are single entries. Their tag is consumed here and the rest is read into
        // the section opened earlier.
        case 'c': ++pos; echoue = !ReconstruitModPui(archi, corps, pos); break;
        case 'b': ++pos; echoue = !ReconstruitModCde(archi, corps, pos); break;
        case 'a': ++pos; echoue = !ReconstruitModInt(archi, corps, pos); break;
        case 'd': ++pos; echoue = !ReconstruitAsservissement(asserv, corps, pos); break;
        case 'e': ++pos; echoue = !ReconstruitMessage(messages, corps, pos); break;
        // Any other tag, including a module section that came out of place, fails the whole
        // rebuild before anything is written.
        default: echoue = true; break;
        }
    }
    if (echoue)
        return echec(kIlisible);

    // The file is written beside `path` under a temporary name, so the target stays untouched
    // until Commit. An empty temporary path means none could be made.
    SafeFile::TempBeside temp(path);
    if (temp.Path().empty() || !EnregistreDocument(doc.get(), temp.Path()))
        return nonEcrit();
    // The tree is freed before sealing; the seal works on the file at the temporary path.
    doc.reset();
    TGestionSignXml sceau(nullptr);
    if (sceau.Lock_XML_KorvaneFile(temp.Path()) != 1)
        return echec("fichier reconstruie mais non valide");

    // The stream is stored as the master holds it, with its prefix restored: a 1000-character body
    // gets the prefix for 1004.
    const std::string flux = MotVersHex(static_cast<int>(longueur + 4)) + std::string(corps);
    // The file is read again from disk rather than reusing the earlier tree, so any change the
    // first seal made to it is kept.
    doc = OuvreDocument(temp.Path());
    xmlNodePtr r = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (r == nullptr)
        return nonEcrit();
    Attribut(Element(r, "DataEncrypt"), "Value", flux);
    if (!EnregistreDocument(doc.get(), temp.Path()))
        return nonEcrit();
    doc.reset();
    // The file is sealed again now that it holds DataEncrypt. A failure here returns the seal's
    // own code without a message.
    const unsigned char resultat = sceau.Lock_XML_KorvaneFile(temp.Path());
    if (resultat != 1)
        return resultat;
    // Only now is the temporary file renamed over `path`. If the rename fails, the user is told
    // which file could not be written.
    return temp.Commit() ? 1 : nonEcrit();
}
