// Writers of the configuration file (.qcf, with its tag stream) and of the message-panel
// file (.qmf), and the configuration root's file operations.
#include "Hwi_gestionqcf.h"

#include <climits>

#include "Hwi_xmloutils.h"
#include "KorvaneTools.h"
#include "SafeFile.h"
#include "Pl_Asservissement.h"
#include "Pl_Config.h"
#include "Prompt.h"
#include "XmlSeal.h"

using namespace qcf;

namespace {

// Bytes are written as two hex digits and words as four; D writes decimal, used for step numbers,
// step timings, ranks and indices.
std::string H2(unsigned char v) { return OctetVersHex(v); }
std::string H4(int v) { return MotVersHex(v); }
std::string D(long v) { return std::to_string(v); }

// One value: its attribute in the file and, under its tag, the same text in the stream.
void Valeur(xmlNodePtr n, TFluxQcf& flux, const char* attribut, const char* tag, const std::string& texte)
{
    // The attribute keeps the text as given; the stream gets it through TexteXml.
    Attribut(n, attribut, texte);
    flux.AjouteChamp(tag, TGestionQcf::TexteXml(texte));
}

// A flag or an enumeration: a word in the file, a digit in the stream.
void Code(xmlNodePtr n, TFluxQcf& flux, const char* attribut, const char* tag, const std::string& mot,
          const std::string& chiffre)
{
    Attribut(n, attribut, mot);
    flux.AjouteChamp(tag, chiffre);
}

template <class T>
T* Enfant(const Component* owner, const char* prefixe, int i)
{
    // The child named prefix plus index, as "Sortie_3"; null when there is none.
    return owner->Find<T>(prefixe + std::to_string(i));
}

// Inputs, outputs, keys and indicator lamps: each one there is, as an element that starts
// with its GenericLabel and Position; `reste` writes what follows.
template <class T, class Reste>
void EcritEtiquetes(xmlNodePtr mod, const Component* owner, int nombre, const char* prefixe, const char* element,
                    const char* marqueur, TFluxQcf& flux, Reste reste)
{
    for (int i = 0; i < nombre; ++i) {
        T* e = Enfant<T>(owner, prefixe, i);
        // A missing child is skipped, not the end: later indices are still written, and the stream
        // has no marker for the gap.
        if (e == nullptr)
            continue;
        xmlNodePtr n = Element(mod, element);
        // The marker goes into the stream before the element's fields, so each element's fields
        // follow its own marker; GenericLabel and Position always take tags 0 and 1.
        flux.AjouteMarqueur(marqueur);
        Valeur(n, flux, "GenericLabel", "0", e->GetGenericLabel());
        Valeur(n, flux, "Position", "1", H2(e->GetPosition()));
        reste(n, e);
    }
}

// Logical and analog inputs, the same under both kinds of module.
template <class T>
void EcritEntrees(xmlNodePtr mod, const Component* owner, int nombre, const char* prefixe, const char* element,
                  const char* marqueur, bool analog, TFluxQcf& flux)
{
    EcritEtiquetes<T>(mod, owner, nombre, prefixe, element, marqueur, flux, [&](xmlNodePtr n, T* e) {
        // The tags of Used and UserLabel swap with the kind: a logical input writes Used under 2
        // and UserLabel under 3, an analog input Used under 3 and UserLabel under 2.
        Code(n, flux, "Used", analog ? "3" : "2", TGestionQcf::BoolVersXml(e->GetUsed()),
             TGestionQcf::BoolVersChamp(e->GetUsed()));
        Valeur(n, flux, "UserLabel", analog ? "2" : "3", e->GetUserLabel());
    });
}

// The seal value as the stream stores it: the first KorvaneLock found anywhere in the
// sealed file, in plain decimal; "0" when there is none to read.
std::string ValeurSceau(xmlDocPtr doc)
{
    if (doc == nullptr || xmlDocGetRootElement(doc) == nullptr)
        return "0";
    Contexte ctx(xmlXPathNewContext(doc));
    if (!ctx)
        return "0";
    Requete q(ctx.get(), "//KorvaneLock");
    const std::string texte = LitTexte(q.Noeud(0), "Value");
    std::string_view chiffres(texte);
    // A leading minus is stripped and applied after parsing; the bound passed for a negative value
    // is one above INT_MAX, so a negative value may reach -2147483648 while a positive one stops
    // at INT_MAX.
    const bool negatif = !chiffres.empty() && chiffres[0] == '-';
    if (negatif)
        chiffres.remove_prefix(1);
    long v = 0;
    if (!TexteVersEntier(chiffres, negatif ? 2147483648L : INT_MAX, &v))
        return "0";
    return D(negatif ? -v : v);
}

void Refuse(const std::string& texte)
{
    Prompt().Message("Sauvegarde impossible : " + texte, "", PromptButtons::Ok, PromptIcon::Error);
}

// Seals the document and writes it beside `path`; the file as written is then checked and,
// should the write have changed anything the seal covers, sealed again on disk before it
// takes the place of the old one. `ecrit` runs once the file is written.
template <class Ecrit>
unsigned char EnregistreScelle(Doc& doc, const std::string& path, Ecrit ecrit)
{
    SafeFile::TempBeside temp(path);
    // An empty temporary path means no file beside path can be made: 0, before the document is
    // sealed.
    if (temp.Path().empty())
        return 0;
    TGestionSignXml sceau(nullptr);
    // A seal code other than 1 is carried to the caller, yet the temporary file is still written
    // and ecrit still runs before that code is returned.
    unsigned char resultat = sceau.Lock_XML_KorvaneDoc(doc.get());
    if (!EnregistreDocument(doc.get(), temp.Path()))
        return 0;
    // The document is released once written, so the caller's Doc is empty after this call.
    doc.reset();
    ecrit();
    // The written file is checked only after a successful seal; when resealing does not give 1,
    // its code is returned and no commit is made.
    if (resultat == 1 && !sceau.Is_XML_KorvaneFile(temp.Path()))
        resultat = sceau.Lock_XML_KorvaneFile(temp.Path());
    if (resultat != 1)
        return resultat;
    // Commit puts the temporary file in place of path; 1 only when that succeeds.
    return temp.Commit() ? 1 : 0;
}

// The parts that the configuration file and the message-panel file share. The panel file
// carries no stream: its writers hand these a stream that is then dropped.

// What every kind of module starts with.
template <class T>
void EnteteModule(xmlNodePtr m, T* mod, TFluxQcf& flux)
{
    // Tags 0 to 3 are the same for every module kind; what follows differs.
    Valeur(m, flux, "TypeModul", "0", H2(mod->GetTypeModul()));
    Valeur(m, flux, "GenericName", "1", mod->GetGenericName());
    Valeur(m, flux, "UserName", "2", mod->GetUserName());
    Valeur(m, flux, "Identifiant", "3", H2(mod->GetIdentifiant()));
}

void EnteteModPui(xmlNodePtr m, TModPui* mod, TFluxQcf& flux)
{
    EnteteModule(m, mod, flux);
    // A power module has the I2C address under tag 4 and Type_HW under 5; a command module puts
    // its BarGraph flag under 4, Type_HW under 5 and the address under 6.
    Valeur(m, flux, "Adresse_I2C", "4", H2(mod->GetAdresseI2C()));
    Valeur(m, flux, "Type_HW", "5", H2(mod->GetTypeHW()));
}

void EcritParamPmv(xmlNodePtr m, TParamPmv* pmv, TFluxQcf& flux)
{
    // A module without panel parameters writes neither the element nor its marker.
    if (pmv == nullptr)
        return;
    using G = TGestionQcf;
    xmlNodePtr n = Element(m, "Param");
    flux.AjouteMarqueur("[");
    Valeur(n, flux, "NbCartes", "0", H2(pmv->GetNbCartes()));
    Code(n, flux, "Matrice", "1", G::MatriceVersXml(pmv->GetMatrice()), G::MatriceVersChamp(pmv->GetMatrice()));
    // Every number the panel may hold is probed: a count would stop short after a gap.
    for (int k = 0; k < TParamPmv::MaxMessages; ++k) {
        TMessPmv* mp = pmv->GetMessPmv(static_cast<unsigned char>(k));
        if (mp == nullptr)
            continue;
        xmlNodePtr e = Element(n, "Message");
        flux.AjouteMarqueur("2");
        // Num is the probed index itself, in hex.
        Valeur(e, flux, "Num", "0", H2(static_cast<unsigned char>(k)));
        Code(e, flux, "Type", "1", G::TypeMessVersXml(mp->GetType()), G::TypeMessVersChamp(mp->GetType()));
        std::string t1, t2, t3;
        mp->GetTexte(1, t1);
        mp->GetTexte(2, t2);
        mp->GetTexte(3, t3);
        Valeur(e, flux, "Text_1", "2", t1);
        Valeur(e, flux, "Text_2", "3", t2);
        Valeur(e, flux, "Text_3", "4", t3);
    }
}

void EnteteModCde(xmlNodePtr m, TModCde* mod, TFluxQcf& flux)
{
    using G = TGestionQcf;
    EnteteModule(m, mod, flux);
    Code(m, flux, "BarGraph", "4", G::BoolVersXml(mod->GetBarGraph()), G::BoolVersChamp(mod->GetBarGraph()));
    Valeur(m, flux, "Type_HW", "5", H2(mod->GetTypeHW()));
    Valeur(m, flux, "Adresse_I2C", "6", H2(mod->GetAdresseI2C()));
}

void EcritRetroEclairage(xmlNodePtr m, TModCde* mod, TFluxQcf& flux)
{
    unsigned char retro;
    // The element, and its "<" marker, exist only when the module reports a backlight value.
    if (!mod->GetParamQuarnel(retro))
        return;
    xmlNodePtr n = Element(m, "Voyant_RetroEclairage");
    flux.AjouteMarqueur("<");
    Valeur(n, flux, "Value", "0", H2(retro));
}

} // namespace

// ---- .qcf --------------------------------------------------------------------------------

void TGestionQcf::EcritModPui(xmlNodePtr parent, TModPui* mod, TFluxQcf& flux)
{
    // A null module or parent writes nothing, not even the marker.
    if (mod == nullptr || parent == nullptr)
        return;
    xmlNodePtr m = Element(parent, "Module_BP");
    flux.AjouteMarqueur("c");
    EnteteModPui(m, mod, flux);

    // Within a power module the order is logical inputs, analog inputs, outputs, blink settings,
    // night mode, scrolling sequences, tones, then the optional parts; the stream follows the same
    // order, each part behind its marker.
    EcritEntrees<TEntreeLogique>(m, mod, mod->GetNbEntLog(), "EntLog_", "Entree_Logique", "7", false, flux);
    EcritEntrees<TEntreeAnalog>(m, mod, mod->GetNbEntAnalog(), "EntAnalog_", "Mes_Analog", "8", true, flux);
    EcritEtiquetes<TSortie>(m, mod, mod->GetNbSorties(), "Sortie_", "Sortie", "9", flux, [&](xmlNodePtr n, TSortie* s) {
        Code(n, flux, "Used", "2", BoolVersXml(s->GetUsed()), BoolVersChamp(s->GetUsed()));
        Valeur(n, flux, "UserLabel", "3", s->GetUserLabel());
        Code(n, flux, "Mode", "4", ModeVersXml(s->GetMode()), ModeVersChamp(s->GetMode()));
        // Fields are written in this order, so MaintVeille (tag 6) precedes Cligno (tag 5) in both
        // file and stream.
        Code(n, flux, "MaintVeille", "6", BoolVersXml(s->GetMaintVeille()), BoolVersChamp(s->GetMaintVeille()));
        Code(n, flux, "Cligno", "5", ClignoVersXml(s->GetCligno()), ClignoVersChamp(s->GetCligno()));
        Code(n, flux, "ClignoInv", "7", BoolVersXml(s->GetClignoInv()), BoolVersChamp(s->GetClignoInv()));
        Code(n, flux, "Chouv", "8", BoolVersXml(s->GetChouv()), BoolVersChamp(s->GetChouv()));
        Code(n, flux, "JN", "9", BoolVersXml(s->GetJN()), BoolVersChamp(s->GetJN()));
    });

    {
        int tb0 = 0, tb1 = 0;
        unsigned char on0 = 0, off0 = 0, on1 = 0, off1 = 0;
        // Each of the two blink signals has a base time written as a word and its on and off times
        // as bytes.
        mod->GetClignotement(tb0, on0, off0, tb1, on1, off1);
        xmlNodePtr n = Element(m, "Clignotement");
        flux.AjouteMarqueur(":");
        Valeur(n, flux, "S0_Tb", "0", H4(tb0));
        Valeur(n, flux, "S0_TOn", "1", H2(on0));
        Valeur(n, flux, "S0_TOff", "2", H2(off0));
        Valeur(n, flux, "S1_Tb", "3", H4(tb1));
        Valeur(n, flux, "S1_TOn", "4", H2(on1));
        Valeur(n, flux, "S1_TOff", "5", H2(off1));
    }
    {
        unsigned char periode = 0, ton = 0;
        mod->GetModeNuit(periode, ton);
        xmlNodePtr n = Element(m, "ModeNuit");
        flux.AjouteMarqueur(";");
        Valeur(n, flux, "Periode", "0", H2(periode));
        Valeur(n, flux, "TOn", "1", H2(ton));
    }
    // Every scrolling index below MaxDefilements is probed and an absent one skipped, so the
    // written Position, not the index, identifies each sequence.
    for (int p = 0; p < TModPui::MaxDefilements; ++p) {
        TDefilement* d = mod->GetDefilement(static_cast<unsigned char>(p));
        if (d == nullptr)
            continue;
        xmlNodePtr n = Element(m, "Defilement");
        flux.AjouteMarqueur("=");
        Valeur(n, flux, "Position", "0", H2(d->GetPosition()));
        // Every step number is probed: a count would stop short after a gap.
        for (int k = 0; k < 256; ++k) {
            TEtapeDefil* e = d->GetEtape(static_cast<unsigned char>(k));
            if (e == nullptr)
                continue;
            xmlNodePtr s = Element(n, "Step");
            flux.AjouteMarqueur("1");
            // Step number and timing are decimal, unlike the hex values around them; the pattern
            // text goes as stored.
            Valeur(s, flux, "Num", "0", D(e->GetNum()));
            Valeur(s, flux, "Sequence", "1", e->GetSequence());
            Valeur(s, flux, "Timing", "2", D(e->GetTiming()));
        }
    }
    for (int p = 0; p < TModPui::MaxTonalites; ++p) {
        TTonalite* t = mod->GetTonalite(static_cast<unsigned char>(p));
        if (t == nullptr)
            continue;
        xmlNodePtr n = Element(m, "Tonalite");
        flux.AjouteMarqueur(">");
        Valeur(n, flux, "Position", "0", H2(t->GetPosition()));
        Valeur(n, flux, "Id", "1", H2(t->GetId()));
        // Only a tone of its own travels with its steps; a library tone is known by its Id.
        if (t->GetId() != 0xFF)
            continue;
        // Steps of a tone of its own are probed over TTonalite::MaxEtapes numbers, each present
        // one becoming a StepTonal with frequency and timing as four hex digits.
        for (int k = 0; k < TTonalite::MaxEtapes; ++k) {
            TSeqTonal* e = t->GetSeqTonal(static_cast<unsigned char>(k));
            if (e == nullptr)
                continue;
            xmlNodePtr s = Element(n, "StepTonal");
            flux.AjouteMarqueur("G");
            Valeur(s, flux, "Num", "0", D(e->GetNum()));
            Code(s, flux, "Signal", "1", SignalVersXml(e->GetSignal()), SignalVersChamp(e->GetSignal()));
            Code(s, flux, "Traitement", "2", TraitementVersXml(e->GetTraitement()),
                 TraitementVersChamp(e->GetTraitement()));
            Valeur(s, flux, "Freq", "3", H4(e->GetFreq()));
            Valeur(s, flux, "Timing", "4", H4(e->GetTiming()));
        }
    }
    {
        unsigned char t1, t2, t3;
        // This element and the next two optional ones are written only when the module reports
        // them; otherwise no element and no marker.
        if (mod->GetZandorTones(t1, t2, t3)) {
            xmlNodePtr n = Element(m, "ZandorTones");
            flux.AjouteMarqueur("@");
            Valeur(n, flux, "Tonal_1", "0", H2(t1));
            Valeur(n, flux, "Tonal_2", "1", H2(t2));
            Valeur(n, flux, "Tonal_3", "2", H2(t3));
        }
    }
    {
        unsigned char jour, nuit;
        if (mod->GetRatioMPower(jour, nuit)) {
            xmlNodePtr n = Element(m, "Ratio_MPower");
            flux.AjouteMarqueur("<");
            Valeur(n, flux, "ModeJour", "0", H2(jour));
            Valeur(n, flux, "ModeNuit", "1", H2(nuit));
        }
    }
    {
        unsigned char j[3] = {}, nt[3] = {};
        // Only level 1's answer decides whether the element is written; levels 2 and 3 fill arrays
        // zeroed beforehand.
        if (mod->GetTonesLevel(1, j[0], nt[0])) {
            mod->GetTonesLevel(2, j[1], nt[1]);
            mod->GetTonesLevel(3, j[2], nt[2]);
            xmlNodePtr n = Element(m, "Tones_Level");
            flux.AjouteMarqueur("?");
            // Attributes go J1, N1, J2, N2, J3, N3, while the tags number the day levels before
            // the night ones, giving 0, 3, 1, 4, 2, 5; the stream fields follow the writing order.
            Valeur(n, flux, "J1", "0", H2(j[0]));
            Valeur(n, flux, "N1", "3", H2(nt[0]));
            Valeur(n, flux, "J2", "1", H2(j[1]));
            Valeur(n, flux, "N2", "4", H2(nt[1]));
            Valeur(n, flux, "J3", "2", H2(j[2]));
            Valeur(n, flux, "N3", "5", H2(nt[2]));
        }
    }
    // The panel parameters, when the module has them, close the power module.
    EcritParamPmv(m, mod->GetObjetParamPmv(), flux);
}

void TGestionQcf::EcritModCde(xmlNodePtr parent, TModCde* mod, TFluxQcf& flux)
{
    if (mod == nullptr || parent == nullptr)
        return;
    xmlNodePtr m = Element(parent, "Module_CD");
    flux.AjouteMarqueur("b");
    EnteteModCde(m, mod, flux);

    // A command module starts with its keys, image file under tag 2 and label under 3, before the
    // same input writers as a power module, then its indicator lamps.
    EcritEtiquetes<TTouche>(m, mod, mod->GetNbTouches(), "Touche_", "Touche", ":", flux, [&](xmlNodePtr n, TTouche* t) {
        Valeur(n, flux, "ImageFile", "2", t->GetImageFile());
        Valeur(n, flux, "UserLabel", "3", t->GetUserLabel());
    });
    EcritEntrees<TEntreeLogique>(m, mod, mod->GetNbEntLog(), "EntLog_", "Entree_Logique", "7", false, flux);
    EcritEntrees<TEntreeAnalog>(m, mod, mod->GetNbEntAnalog(), "EntAnalog_", "Mes_Analog", "8", true, flux);
    EcritEtiquetes<TVoyant>(m, mod, mod->GetNbVoyants(), "Led_", "Led_Indic", "9", flux, [&](xmlNodePtr n, TVoyant* v) {
        Valeur(n, flux, "UserLabel", "2", v->GetUserLabel());
    });
    for (int i = 0, nb = mod->GetNbMessBlc(); i < nb; ++i) {
        TMessBlc* b = mod->GetMessBlc(static_cast<unsigned char>(i));
        if (b == nullptr)
            continue;
        xmlNodePtr n = Element(m, "MessBlc_Indic");
        flux.AjouteMarqueur(";");
        // SEQ counts from 1 while the index starts at 0; an absent entry leaves a gap in the SEQ
        // values rather than renumbering.
        Valeur(n, flux, "SEQ", "0", H2(static_cast<unsigned char>(i + 1)));
        Valeur(n, flux, "NumMess", "1", H2(b->GetNumMess()));
        Valeur(n, flux, "Module_ID", "2", H2(b->GetModuleID()));
        Valeur(n, flux, "Position_ID", "3", H2(b->GetPositionID()));
        Valeur(n, flux, "CoefMultiplicateur", "4", H4(b->GetCoefMultiplicateur()));
        Valeur(n, flux, "CoefResolution", "5", H4(b->GetCoefResolution()));
        Valeur(n, flux, "CoefOffset", "6", H4(b->GetCoefOffset()));
        Valeur(n, flux, "PositionVarIns", "7", H2(b->GetPositionVarIns()));
        Valeur(n, flux, "NbCarAff", "8", H2(b->GetNbCarAff()));
        Valeur(n, flux, "NbCarApSep", "9", H2(b->GetNbCarApSep()));
        Valeur(n, flux, "Separateur", "A", b->GetSeparateur());
    }
    EcritRetroEclairage(m, mod, flux);
}

void TGestionQcf::EcritModInt(xmlNodePtr parent, TModInt* mod, TFluxQcf& flux)
{
    if (mod == nullptr || parent == nullptr)
        return;
    xmlNodePtr m = Element(parent, "Module_Int");
    flux.AjouteMarqueur("a");
    EnteteModule(m, mod, flux);
    xmlNodePtr p = Element(m, "Param");
    flux.AjouteMarqueur("4");
    // Every value shares tag 0, so in the stream the values are told apart only by their order
    // after marker 4; all NbVal values are written.
    for (int i = 0; i < TModInt::NbVal; ++i)
        Valeur(p, flux, ("Val_" + std::to_string(i)).c_str(), "0", H2(mod->Val[i]));
}

void TGestionQcf::EcritAsservissement(xmlNodePtr parent, TPl_Asservissement* ass, int numero, TFluxQcf& flux)
{
    if (ass == nullptr || parent == nullptr)
        return;
    xmlNodePtr a = Element(parent, "Asservissement");
    flux.AjouteMarqueur("d");
    Valeur(a, flux, "Classement", "0", D(numero));
    // Classement is the rank the caller passed, in decimal; the identifier keeps its low 16 bits.
    Valeur(a, flux, "Id", "1", H4(static_cast<int>(ass->Identifiant & 0xFFFF)));
    Valeur(a, flux, "UserName", "2", ass->GetUserName());
    // Inputs (entree = 1) come first under marker 3, then outputs under marker 4.
    for (int entree = 1; entree >= 0; --entree) {
        const int nombre = entree ? ass->NbEntrees : ass->NbSorties;
        for (int i = 0; i < nombre; ++i) {
            TAssInOut* b = Enfant<TAssInOut>(ass, entree ? "AssInput_" : "AssOutput_", i);
            if (b == nullptr)
                continue;
            xmlNodePtr n = Element(a, entree ? "Entree" : "Sortie");
            flux.AjouteMarqueur(entree ? "3" : "4");
            // Num is the index, so a missing connection leaves a gap rather than renumbering the
            // rest.
            Valeur(n, flux, "Num", "0", D(i));
            Valeur(n, flux, "Module", "1", H2(b->GetModule()));
            Valeur(n, flux, "Position", "2", H2(b->GetPosition()));
        }
    }
    for (int i = 0; i < ass->NbMessages; ++i) {
        TAssMess* b = Enfant<TAssMess>(ass, "AssMess_", i);
        if (b == nullptr)
            continue;
        xmlNodePtr n = Element(a, "Message");
        flux.AjouteMarqueur("5");
        Valeur(n, flux, "Num", "0", D(i));
        Valeur(n, flux, "Mess", "1", H2(b->GetMess()));
    }
}

void TGestionQcf::EcritParametres(xmlNodePtr parent, TParameters* param, TFluxQcf& flux)
{
    if (param == nullptr || parent == nullptr)
        return;
    // Six parameters, each an element of its own; counts go as two hex digits, delays as four.
    const std::pair<const char*, std::string> valeurs[] = {
        {"Nb_Reinjection", H2(param->GetNbReinjection())},
        {"Nb_Charge_Ouverte", H2(param->GetNbChargeOuverte())},
        {"Nb_Court_Circuit", H2(param->GetNbCourtCircuit())},
        {"Tempo_Veille", H4(param->GetTempoVeille())},
        {"Tempo_Arret", H4(param->GetTempoArret())},
        {"TimeOut_LockArret", H4(param->GetTimeOutLockArret())}};
    for (int i = 0; i < 6; ++i) {
        xmlNodePtr n = Element(parent, valeurs[i].first);
        // The marker is the digit of the position, "0" to "5", and each value takes tag 6.
        flux.AjouteMarqueur(std::string(1, static_cast<char>('0' + i)));
        Valeur(n, flux, "Value", "6", valeurs[i].second);
    }
}

void TGestionQcf::EcritMessage(xmlNodePtr parent, TMess* mess, int numero, TFluxQcf& flux)
{
    if (mess == nullptr || parent == nullptr)
        return;
    xmlNodePtr n = Element(parent, "Message_systeme");
    flux.AjouteMarqueur("e");
    // Classement is the caller's rank in decimal; user name, generic name and text follow under
    // tags 1 to 3.
    Valeur(n, flux, "Classement", "0", D(numero));
    Valeur(n, flux, "UserName", "1", mess->GetUserName());
    Valeur(n, flux, "GenName", "2", mess->GetGenName());
    Valeur(n, flux, "Message", "3", mess->GetMessage());
}

void TGestionQcf::EcritConfig(xmlNodePtr racine, TConfig_Etendu* config, TFluxQcf& flux)
{
    // The stream opens with marker A and its sections follow under B to F in the file's order;
    // SauveConfigQcf appends the seal under H.
    flux.AjouteMarqueur("A");

    xmlNodePtr info = Element(racine, "InfoGenerales");
    flux.AjouteMarqueur("B");
    Valeur(info, flux, "Description", "0", config->GetDescription());
    Valeur(info, flux, "Generateur", "1", config->GetGenerateur());
    Valeur(info, flux, "Date", "2", DateVersTexte(config->GetDate()));

    xmlNodePtr archi = Element(racine, "Archi_Hardware");
    flux.AjouteMarqueur("C");
    Valeur(archi, flux, "TensionAlim", "0", config->GetTensionAlim());
    // Power modules are looked up as Modul_0 up to NbModPui - 1, command modules from
    // PremierModCde up to NbModules - 1 and intermediate modules as ModInt_10 to ModInt_12; a
    // missing one writes nothing.
    for (int i = 0; i < TArchiHard::NbModPui; ++i)
        EcritModPui(archi, config->ArchiHard->GetModPui("Modul_" + std::to_string(i)), flux);
    for (int i = TArchiHard::PremierModCde; i < TArchiHard::NbModules; ++i)
        EcritModCde(archi, config->ArchiHard->GetModCde("Modul_" + std::to_string(i)), flux);
    for (int i = 10; i <= 12; ++i)
        EcritModInt(archi, config->ArchiHard->GetModInt("ModInt_" + std::to_string(i)), flux);

    xmlNodePtr asserv = Element(racine, "Asservissements");
    flux.AjouteMarqueur("D");
    for (int n = 0; n < TConfig_Etendu::MaxAsservissements; ++n)
        EcritAsservissement(asserv, config->GetAsservissement(static_cast<unsigned char>(n)), n, flux);

    xmlNodePtr param = Element(racine, "Parametres_Generaux");
    flux.AjouteMarqueur("E");
    EcritParametres(param, config->Parameters, flux);

    xmlNodePtr messages = Element(racine, "Messages_systeme");
    flux.AjouteMarqueur("F");
    // Without a message list the element and marker F are still written, with no message in them.
    for (int n = 0; config->Messages != nullptr && n < TMessages::MaxMess; ++n)
        EcritMessage(messages, config->Messages->GetMess(n), n, flux);
}

unsigned char TGestionQcf::SauveConfigQcf(TConfig_Etendu* config, const std::string& path)
{
    if (config == nullptr)
        return 0;
    xmlNodePtr racine = nullptr;
    Doc doc = NouveauDocument(&racine);
    // A document that cannot be created gives 0 before anything is built.
    if (!doc)
        return 0;
    TFluxQcf flux;
    EcritConfig(racine, config, flux);

    // A value the stream cannot hold refuses the save before anything is written.
    if (flux.EnErreur()) {
        Refuse(flux.Erreur());
        return 0;
    }

    // The stream carries the seal of the file without its stream; a refusal here only
    // leaves that value at 0.
    TGestionSignXml(nullptr).Lock_XML_KorvaneDoc(doc.get());
    flux.AjouteMarqueur("H");
    // The seal value is the last field of the stream, under marker H.
    flux.AjouteChamp("0", ValeurSceau(doc.get()));
    const std::string stream = flux.AvecLongueur();
    // An empty result from AvecLongueur means the stream could not be finished; its error is shown
    // and nothing is written.
    if (stream.empty()) {
        Refuse(flux.Erreur());
        return 0;
    }

    // The stream becomes the Value of a DataEncrypt element added after that first seal;
    // EnregistreScelle seals the document again with it included.
    Attribut(Element(racine, "DataEncrypt"), "Value", stream);
    // The stream reaches DataE2prom once the temporary file is written, before the check and the
    // commit, so it is stored there even when the result is not 1.
    return EnregistreScelle(doc, path, [&] { config->DataE2prom->SetData(stream); });
}

// ---- .qmf --------------------------------------------------------------------------------

void TGestionQcf::EcritModPuiQmf(xmlNodePtr parent, TModPui* mod)
{
    if (mod == nullptr || parent == nullptr)
        return;
    TFluxQcf sansFlux;
    xmlNodePtr m = Element(parent, "Module_BP");
    EnteteModPui(m, mod, sansFlux);
    // Only the header and panel parameters go into a panel file; inputs, outputs and the rest stay
    // in the configuration file.
    EcritParamPmv(m, mod->GetObjetParamPmv(), sansFlux);
}

void TGestionQcf::EcritModCdeQmf(xmlNodePtr parent, TModCde* mod)
{
    if (mod == nullptr || parent == nullptr)
        return;
    TFluxQcf sansFlux;
    xmlNodePtr m = Element(parent, "Module_CD");
    EnteteModCde(m, mod, sansFlux);
    // A command module contributes its header and backlight value only.
    EcritRetroEclairage(m, mod, sansFlux);
}

void TGestionQcf::EcritModIntQmf(xmlNodePtr parent, TModInt* mod)
{
    // The same element as in the configuration file.
    TFluxQcf sansFlux;
    EcritModInt(parent, mod, sansFlux);
}

void TGestionQcf::EcritUserPass(xmlNodePtr parent, TParameters* param)
{
    if (param == nullptr || parent == nullptr)
        return;
    std::string p1, p2, p3, p4;
    // The four passwords are attributes only, with no stream field.
    param->GetUserPass(p1, p2, p3, p4);
    xmlNodePtr n = Element(parent, "UserPass");
    Attribut(n, "Pass1", p1);
    Attribut(n, "Pass2", p2);
    Attribut(n, "Pass3", p3);
    Attribut(n, "Pass4", p4);
}

unsigned char TGestionQcf::SauveMessagesQmf(TConfig_Etendu* config, const std::string& path)
{
    if (config == nullptr)
        return 0;
    xmlNodePtr racine = nullptr;
    Doc doc = NouveauDocument(&racine);
    if (!doc)
        return 0;
    xmlNodePtr info = Element(racine, "InfoGenerales");
    Attribut(info, "Description", config->GetDescription());
    Attribut(info, "Generateur", config->GetGenerateur());
    Attribut(info, "Date", DateVersTexte(config->GetDate()));

    xmlNodePtr archi = Element(racine, "Archi_Hardware");
    // Only modules whose type equals one of these constants go into the panel file, each loop
    // checking its own one.
    constexpr unsigned char kPanneau = 18, kQuarnel = 5, kAnemometre = 31;
    for (int i = 0; i < TArchiHard::NbModPui; ++i) {
        TModPui* m = config->ArchiHard->GetModPui("Modul_" + std::to_string(i));
        if (m != nullptr && m->GetTypeModul() == kPanneau)
            EcritModPuiQmf(archi, m);
    }
    for (int i = TArchiHard::PremierModCde; i < TArchiHard::NbModules; ++i) {
        TModCde* m = config->ArchiHard->GetModCde("Modul_" + std::to_string(i));
        if (m != nullptr && m->GetTypeModul() == kQuarnel)
            EcritModCdeQmf(archi, m);
    }
    for (int i = 10; i <= 12; ++i) {
        TModInt* m = config->ArchiHard->GetModInt("ModInt_" + std::to_string(i));
        if (m != nullptr && m->GetTypeModul() == kAnemometre)
            EcritModIntQmf(archi, m);
    }
    EcritUserPass(Element(racine, "Parametres_Generaux"), config->Parameters);

    // Nothing is stored once the file is written.
    return EnregistreScelle(doc, path, [] {});
}

// ---- the configuration root's file operations ------------------------------------------

unsigned char TConfig_Etendu::SauveConfigQcf(const std::string& path)
{
    // Each root operation uses a fresh TGestionQcf built with a null argument, and returns its
    // code unchanged.
    TGestionQcf gestion(nullptr);
    return gestion.SauveConfigQcf(this, path);
}

unsigned char TConfig_Etendu::SauveMessagesQmf(const std::string& path)
{
    TGestionQcf gestion(nullptr);
    return gestion.SauveMessagesQmf(this, path);
}

bool TConfig_Etendu::ChargeConfigQcf(const std::string& path)
{
    TGestionQcf gestion(nullptr);
    // Any result but kSucces becomes false, so the cause of a failed load does not reach the
    // caller.
    return gestion.ChargeConfigQcf(this, path) == TGestionQcf::kSucces;
}

bool TConfig_Etendu::ChargeMessagesQmf(const std::string& path)
{
    TGestionQcf gestion(nullptr);
    return gestion.ChargeMessagesQmf(this, path) == TGestionQcf::kSucces;
}

unsigned char TConfig_Etendu::ReconstruitConfigQcf(const std::string& path, const char* donnees, int nombre,
                                                   std::size_t taille)
{
    TGestionQcf gestion(nullptr);
    // A prefix below 4 gives a negative count; a count beyond the buffer cannot be trusted.
    if (nombre < 0 || static_cast<std::size_t>(nombre) > taille) {
        Prompt().Message("Erreur fichier non reconstruie", "", PromptButtons::Ok, PromptIcon::None);
        return 0;
    }
    // The count is known here to be non-negative and within the buffer.
    return gestion.ReconstruitConfigQcf(this, path, donnees, static_cast<unsigned>(nombre));
}
