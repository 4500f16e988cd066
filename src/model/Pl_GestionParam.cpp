/*
 * Builds the device parameter map from the sealed parameter file. ChargeParametres opens the file
 * through LitFichierScelle and runs three section readers in turn over one XPath context. Each
 * reader turns XML elements into named children of the map. Plain parameters come from Param, plus
 * two time-base entries from Limits. Byte-list parameters come from Param_2, and display texts
 * from Afficheur_Quarnel, numbered "Mess_0" onward. Each reader answers its own absent, failed or
 * read code, and lookups later find the children by name.
 */
#include "Pl_GestionParam.h"
#include "Pl_LectureScellee.h"

#include "KorvaneTools.h"
#include "ModelFamily.h"
#include "Pl_XmlLecture.h"
#include "TextCodec.h"
#include "XmlSeal.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>

#include <algorithm>

TParamOrb::TParamOrb(Component* owner, const std::string& name) : Component(owner, name) {}
TParamOrb_2::TParamOrb_2(Component* owner, const std::string& name) : Component(owner, name) {}
TMessAfficheur::TMessAfficheur(Component* owner, const std::string& name) : Component(owner, name) {}

bool TParamOrb_2::SetOctets(unsigned char nb, const unsigned char* octets)
{
    // The check comes before any write, so a refused call leaves the stored bytes as they were; a
    // count of 0 with a null pointer is accepted and copies nothing.
    if (nb > MaxOctets || (nb > 0 && octets == nullptr))
        return false;
    // Clearing first keeps every byte past nb at 0: three bytes stored after an earlier five leave
    // bytes 3 and 4 at 0, not at their old values.
    std::fill(std::begin(Octets), std::end(Octets), static_cast<unsigned char>(0));
    std::copy(octets, octets + nb, Octets);
    NbOctets = nb;
    return true;
}

void TMessAfficheur::SetTexte(int langue, const std::string& texte)
{
    // Clamping turns an out-of-range language into an edge slot: -1 writes slot 0 and 7 writes
    // slot 4, never outside the array.
    Texte[std::clamp(langue, 0, NbLangues - 1)] = texte;
}

std::string TMessAfficheur::GetTexte(int langue) const
{
    return Texte[std::clamp(langue, 0, NbLangues - 1)];
}

TGestionParam::TGestionParam(Component* owner, const std::string& name) : Component(owner, name) {}

TParamOrb* TGestionParam::GetParamOrb(const std::string& nom) const { return Find<TParamOrb>(nom); }

TParamOrb_2* TGestionParam::GetParamOrb2(const std::string& nom) const
{
    return Find<TParamOrb_2>(nom);
}

TMessAfficheur* TGestionParam::GetMessAfficheur(int n) const
{
    // The name is built exactly as ChargeMessAfficheur builds it for its i-th element, so n here
    // is that element's position in the section.
    return Find<TMessAfficheur>(ModelFamily::Nom("Mess_", n));
}

TParamOrb* TGestionParam::AjouteParamOrb(const std::string& nom, int adresse, int longueur, int defaut)
{
    auto* p = Component::Create<TParamOrb>(this, nom);
    // When Create yields null no child exists, so the setters are skipped and the caller sees
    // null.
    if (p == nullptr)
        return nullptr;
    p->SetAdresse(adresse);
    p->SetLongueur(longueur);
    p->SetDefaut(defaut);
    return p;
}

TParamOrb_2* TGestionParam::AjouteParamOrb2(const std::string& nom, int adresse,
                                            unsigned char nbOctets, const unsigned char* octets)
{
    // Checked before Create so a refused byte count leaves no child behind; otherwise the child
    // would exist and SetOctets would refuse afterwards.
    if (nbOctets > TParamOrb_2::MaxOctets || (nbOctets > 0 && octets == nullptr))
        return nullptr;
    auto* p = Component::Create<TParamOrb_2>(this, nom);
    if (p == nullptr)
        return nullptr;
    p->SetAdresse(adresse);
    p->SetOctets(nbOctets, octets);
    return p;
}

// ---- Reading datas/Parameters.xml ----

namespace {

using XmlLecture::Requete;

// Attribute value in the model's code page; a missing attribute reads as empty text.
std::string Attribut(xmlNodePtr n, const std::string& nom)
{
    return TextCodec::Utf8ToCp1252(XmlLecture::Attribut(n, nom.c_str()));
}

std::string NomElement(xmlNodePtr n)
{
    return n->name != nullptr ? TextCodec::Utf8ToCp1252(reinterpret_cast<const char*>(n->name))
                              : std::string();
}

// Four hexadecimal digits, or two.
bool MotOuOctet(const std::string& texte, int& valeur)
{
    // The four-digit form is tried first; only when it fails is the two-digit form read and
    // widened to int.
    if (HexVersMot(texte, &valeur))
        return true;
    unsigned char o = 0;
    if (!HexVersOctet(texte, &o))
        return false;
    valeur = o;
    return true;
}

} // namespace

unsigned char TGestionParam::ChargeParam(xmlXPathContext* ctx)
{
    {
        // The braces end this query before the Limits query, which reuses the name r.
        Requete r(ctx, "/Parameters/Param/*");
        if (!r.Evaluee())
            return ParamEchec;
        // An empty section is absent, not failed, so ChargeParametres goes on; the Limits time
        // base is then not read and its two entries are not added.
        if (r.Nombre() == 0)
            return ParamAbsent;
        for (int i = 0; i < r.Nombre(); ++i) {
            xmlNodePtr n = r.Noeud(i);
            int adresse = 0, longueur = 0, defaut = 0;
            // Address must parse as four digits, while Lenght and Default take two or four. Any
            // failed parse refuses the file, and entries added before it stay.
            if (!HexVersMot(Attribut(n, "Address"), &adresse)
                || !MotOuOctet(Attribut(n, "Lenght"), longueur)
                || !MotOuOctet(Attribut(n, "Default"), defaut))
                return ParamEchec;
            // A name met twice would silently shadow the first entry: refuse the file.
            if (AjouteParamOrb(NomElement(n), adresse, longueur, defaut) == nullptr)
                return ParamEchec;
        }
    }
    Requete r(ctx, "/Parameters/Limits/C_TimeBase");
    if (!r.Evaluee())
        return ParamEchec;
    if (r.Nombre() == 0)
        return ParamAbsent;
    // Only the first C_TimeBase element is read; any others are ignored.
    xmlNodePtr n = r.Noeud(0);
    int s0 = 0, s1 = 0;
    if (!HexVersMot(Attribut(n, "S0"), &s0) || !HexVersMot(Attribut(n, "S1"), &s1))
        return ParamEchec;
    // The two time-base values become plain parameters under fixed names, so GetParamOrb finds
    // them like any other entry; a Param element already using either name makes this fail.
    if (AjouteParamOrb("APP_TIMEBASE_SIG0", 255, 255, s0) == nullptr
        || AjouteParamOrb("APP_TIMEBASE_SIG1", 255, 255, s1) == nullptr)
        return ParamEchec;
    return ParamLu;
}

unsigned char TGestionParam::ChargeParam2(xmlXPathContext* ctx)
{
    Requete r(ctx, "/Parameters/Param_2/*");
    if (!r.Evaluee())
        return Param2Echec;
    if (r.Nombre() == 0)
        return Param2Absent;
    for (int i = 0; i < r.Nombre(); ++i) {
        xmlNodePtr n = r.Noeud(i);
        int adresse = 0;
        if (!HexVersMot(Attribut(n, "Address"), &adresse))
            return Param2Echec;
        // Zero-filled, so the bytes past nb are 0 when handed on.
        unsigned char octets[TParamOrb_2::MaxOctets] = {};
        int nb = 0;
        // Reads Var_0, Var_1, … until the first attribute that is missing or does not parse, so a
        // gap ends the list: Var_0, Var_1 and Var_3 give two bytes.
        for (;;) {
            unsigned char o = 0;
            if (!HexVersOctet(Attribut(n, "Var_" + std::to_string(nb)), &o))
                break;
            // A seventeenth byte has no room in the map: refuse the file rather than
            // drop bytes the device would expect.
            if (nb == TParamOrb_2::MaxOctets)
                return Param2Echec;
            octets[nb++] = o;
        }
        // nb is at most 16 here, so the cast keeps its value.
        if (AjouteParamOrb2(NomElement(n), adresse, static_cast<unsigned char>(nb), octets) == nullptr)
            return Param2Echec;
    }
    return Param2Lu;
}

unsigned char TGestionParam::ChargeMessAfficheur(xmlXPathContext* ctx)
{
    static const char* const kLangues[TMessAfficheur::NbLangues] = {
        "French", "English", "German", "Italian", "Spanish"};
    Requete r(ctx, "/Parameters/Afficheur_Quarnel/*");
    if (!r.Evaluee())
        return MessEchec;
    if (r.Nombre() == 0)
        return MessAbsent;
    // The count restarts for this load, and children are named from index 0, so
    // GetMessAfficheur(n) answers for n below the count.
    NbMessAfficheur = 0;
    for (int i = 0; i < r.Nombre(); ++i) {
        xmlNodePtr n = r.Noeud(i);
        int adresse = 0;
        if (!HexVersMot(Attribut(n, "Address"), &adresse))
            return MessEchec;
        auto* m = Component::Create<TMessAfficheur>(this, ModelFamily::Nom("Mess_", i));
        if (m == nullptr)
            return MessEchec;
        m->SetAdresse(adresse);
        // A missing language attribute stores empty text for that language.
        for (int l = 0; l < TMessAfficheur::NbLangues; ++l)
            m->SetTexte(l, Attribut(n, kLangues[l]));
        // Counted only after the child is fully set; after a later failure, the texts already made
        // stay counted.
        ++NbMessAfficheur;
    }
    return MessLu;
}

bool TGestionParam::ChargeParametres(const std::string& path)
{
    // 255 keeps success apart from the codes 0, 1 and 2 from LitFichierScelle and the lambda's 3.
    constexpr unsigned char kLu = 255;
    return XmlLecture::LitFichierScelle(path, [this](xmlXPathContextPtr ctx) -> unsigned char {
               // The && chain runs the sections in order and stops at the first failure; an absent
               // section does not count as failure.
               const bool lu = ChargeParam(ctx) != ParamEchec && ChargeParam2(ctx) != Param2Echec
                               && ChargeMessAfficheur(ctx) != MessEchec;
               return lu ? kLu : 3;
           })
           == kLu;
}
