// Reader of the configuration file (.qcf) and of the message-panel file (.qmf): the same
// steps, the message-panel kind skipping what a panel file does not carry.
//
// A load that would leave part of the file behind fails: a step that stops a module or
// interlock pass ends the load with that step's code, and two elements that would make
// one object (a repeated Identifiant, Classement, Position or Num) stop it too.
#include "Hwi_gestionqcf.h"

#include <climits>

#include <libxml/xpathInternals.h>

#include "Hwi_xmloutils.h"
#include "KorvaneTools.h"
#include "Pl_Asservissement.h"
#include "Pl_Config.h"
#include "XmlSeal.h"

using namespace qcf;

namespace {

// Reads attribute `a` of `n` as a hex byte into `v`. It returns false when the attribute is absent
// or HexVersOctet rejects its text, and each caller turns that false into its own failure code.
bool H2(xmlNodePtr n, const char* a, unsigned char* v)
{
    const auto t = LitAttribut(n, a);
    return t && HexVersOctet(*t, v);
}

// Same as H2, but reads a hex word through HexVersMot into an int.
bool H4(xmlNodePtr n, const char* a, int* v)
{
    const auto t = LitAttribut(n, a);
    return t && HexVersMot(*t, v);
}

// Reads a decimal value capped at `maximum` through TexteVersEntier. Callers pass INT_MAX or 65535
// so that their later casts to int keep the value.
bool Dec(xmlNodePtr n, const char* a, long maximum, long* v)
{
    const auto t = LitAttribut(n, a);
    return t && TexteVersEntier(*t, maximum, v);
}

// Puts the context on an element for the steps that read its children, and back after.
class SurNoeud {
public:
    // Saves the previous `ctx->node` before moving it. Nested guards (module, then Defilement,
    // then Step) therefore unwind in reverse order, and relative paths such as "Sortie" are
    // evaluated against the element being read.
    SurNoeud(xmlXPathContextPtr ctx, xmlNodePtr n) : ctx_(ctx), ancien_(ctx->node) { ctx_->node = n; }
    // Restores the node on every exit, including the early returns of a failing step. Without
    // this, the next sibling's children would be searched under the wrong element.
    ~SurNoeud() { ctx_->node = ancien_; }
    // Copying is deleted because a copy would restore the saved node a second time.
    SurNoeud(const SurNoeud&) = delete;
    SurNoeud& operator=(const SurNoeud&) = delete;

private:
    xmlXPathContextPtr ctx_;
    xmlNodePtr ancien_;
};

// Builds the component name from a prefix and a number, e.g. ("Modul_", 3) gives "Modul_3". Two
// elements with the same number therefore ask Create for the same name.
std::string Nom(const char* prefixe, long n) { return prefixe + std::to_string(n); }

// The first element the path finds, or null.
xmlNodePtr Premier(xmlXPathContextPtr ctx, const std::string& chemin)
{
    // Evaluates the path against the current context node; absolute paths ignore it.
    Requete q(ctx, chemin);
    return q.Noeud(0);
}

// What both kinds of module carry, and the module made from it (named by its Identifiant);
// null when a required value is missing, the Identifiant is taken or lies outside the
// kind's slots [premier, fin) (the module would be held but never saved).
template <class T>
T* CreeModule(xmlNodePtr n, Component* archi, int premier, int fin)
{
    // The values are read before anything is created, so a rejected element leaves no module
    // behind.
    unsigned char id, adresse, type, hw;
    const std::string generique = LitTexte(n, "GenericName");
    if (!H2(n, "Identifiant", &id) || !H2(n, "Adresse_I2C", &adresse) || !H2(n, "TypeModul", &type)
        || generique.empty() || id < premier || id >= fin)
        return nullptr;
    // Type_HW is optional; 255 is stored when it is absent or unreadable.
    if (!H2(n, "Type_HW", &hw))
        hw = 255;
    T* mod = Component::Create<T>(archi, Nom("Modul_", id));
    if (mod == nullptr)
        return nullptr;
    mod->SetAdresseI2C(adresse);
    mod->SetTypeModul(type);
    mod->SetGenericName(generique);
    mod->SetUserName(LitTexte(n, "UserName"));
    mod->SetIdentifiant(id);
    mod->SetTypeHW(hw);
    return mod;
}

// What inputs, outputs, keys and indicator lamps share: Position and GenericLabel (both
// required) and UserLabel. Null when a required value is missing, the name is taken or
// the family already holds its `limite` elements.
template <class T>
T* CreeEtiquete(xmlNodePtr n, Component* mod, const char* prefixe, int i, int limite)
{
    // `i` is the element's index in the query, not its Position. With a limit of 8, the ninth
    // element (i = 8) is refused.
    unsigned char position;
    const std::string generique = LitTexte(n, "GenericLabel");
    if (i >= limite || !H2(n, "Position", &position) || generique.empty())
        return nullptr;
    // Named by file order, e.g. prefix "Sortie_" and i = 2 give "Sortie_2".
    T* e = Component::Create<T>(mod, Nom(prefixe, i));
    if (e == nullptr)
        return nullptr;
    e->SetPosition(position);
    e->SetGenericLabel(generique);
    e->SetUserLabel(LitTexte(n, "UserLabel"));
    return e;
}

// Reads one family of inputs (the same under both kinds of module).
template <class T>
int LitEntrees(xmlXPathContextPtr ctx, Component* mod, const char* element, const char* prefixe,
               bool videEstAucun, int aucun, int mauvais, int fait)
{
    // The path is relative, so it is resolved under the module element set by the caller's
    // SurNoeud.
    Requete q(ctx, element);
    // When `videEstAucun` is true, zero elements report `aucun`; otherwise the loop is skipped and
    // `fait` is returned. For example, no Entree_Logique gives 12, while no Mes_Analog gives 13.
    if (!q.Valide() || (videEstAucun && q.Nombre() == 0))
        return aucun;
    for (int i = 0; i < q.Nombre(); ++i) {
        xmlNodePtr n = q.Noeud(i);
        // Both module kinds are checked against TModPui::MaxEntrees, so this assert keeps the two
        // limits equal.
        static_assert(TModPui::MaxEntrees == TModCde::MaxEntrees);
        T* e = CreeEtiquete<T>(n, mod, prefixe, i, TModPui::MaxEntrees);
        if (e == nullptr)
            return mauvais;
        if (TGestionQcf::XmlVersBool(LitTexte(n, "Used")))
            e->SetUsed();
        else
            e->ClrUsed();
    }
    return fait;
}

} // namespace

int TGestionQcf::ChargeConfigQcf(TConfig_Etendu* config, const std::string& path)
{
    // The QCF kind reads every module section.
    return Charge(config, path, "QCF");
}

int TGestionQcf::ChargeMessagesQmf(TConfig_Etendu* config, const std::string& path)
{
    // The QMF kind skips the per-module sections that only the QCF pass reads (see LitModulesPui)
    // and accepts a missing TensionAlim.
    return Charge(config, path, "QMF");
}

int TGestionQcf::Charge(TConfig_Etendu* config, const std::string& path, const std::string& kind)
{
    // A null config is refused before any file is opened.
    if (config == nullptr)
        return kRefuse;
    // Parsed once: the seal is checked on the document that is then read.
    Doc doc = OuvreDocument(path);
    // Both a failed parse and a failed seal check give kRefuse.
    if (!doc || !TGestionSignXml(nullptr).Is_XML_KorvaneDoc(doc.get()))
        return kRefuse;
    xmlNodePtr racine = xmlDocGetRootElement(doc.get());
    if (racine == nullptr)
        return kSansRacine;
    Contexte ctx(xmlXPathNewContext(doc.get()));
    if (!ctx)
        return kSansContexte;
    // The XPath context starts at the root. Relative lookups further down depend on SurNoeud
    // moving it.
    ctx->node = racine;

    // Each step returns its own success code, and Charge compares the result against that code.
    if (LitInfoGenerales(ctx.get(), config) != 3)
        return kInfoGene;
    const int archi = LitArchiHardware(ctx.get(), config, kind);
    // The codes 6, 8, 29 and 67 collapse to kArchiHard; any other code passes through. For
    // example, a bad Sortie gives 17 from LitSorties, which travels unchanged through
    // LitModulesPui and LitArchiHardware and is returned here.
    if (archi != 5)
        return (archi == 6 || archi == 8 || archi == 29 || archi == 67) ? kArchiHard : archi;
    const int asserv = LitAsservissements(ctx.get(), config);
    // Only these four codes stop the load. For instance, 37 (no Asservissement) or 40 (an
    // interlock with no Entree) still lets it continue.
    if (asserv == 38 || asserv == 41 || asserv == 44 || asserv == 85)
        return asserv;
    if (LitParametresGeneraux(ctx.get(), config) != 47)
        return kParametre;
    // Only 76 stops the load. A file without system messages returns 75 and still succeeds.
    if (LitMessagesSysteme(ctx.get(), config) == 76)
        return kMessageSysteme;
    return kSucces;
}

int TGestionQcf::LitInfoGenerales(xmlXPathContextPtr ctx, TConfig_Etendu* config)
{
    // A missing element, an empty Generateur or an unreadable Date each give 4.
    xmlNodePtr n = Premier(ctx, "/Config/InfoGenerales");
    if (n == nullptr)
        return 4;
    const std::string description = LitTexte(n, "Description");
    // Description is optional and is stored before Generateur is checked, so a later failure may
    // already have set it.
    if (!description.empty())
        config->SetDescription(description);
    const std::string generateur = LitTexte(n, "Generateur");
    if (generateur.empty())
        return 4;
    config->SetGenerateur(generateur);
    double date = 0;
    if (!TexteVersDate(LitTexte(n, "Date"), &date))
        return 4;
    config->SetDate(date);
    return 3;
}

int TGestionQcf::LitArchiHardware(xmlXPathContextPtr ctx, TConfig_Etendu* config, const std::string& kind)
{
    xmlNodePtr n = Premier(ctx, "/Config/Archi_Hardware");
    if (n == nullptr)
        return 6;
    const std::string tension = LitTexte(n, "TensionAlim");
    // For any kind other than "QMF", an empty TensionAlim fails with 6.
    if (tension.empty()) {
        if (kind != "QMF")
            return 6;
        config->SetTensionAlim("0");
    } else {
        config->SetTensionAlim(tension);
    }
    // Each module pass has two accepted codes: one for an invalid or empty query and one for done.
    // Here those are 7 and 9, and anything else is returned as it stands.
    int r = LitModulesPui(ctx, config, kind);
    if (r != 7 && r != 9)
        return r;
    r = LitModulesCde(ctx, config);
    if (r != 28 && r != 30)
        return r;
    r = LitModulesInt(ctx, config);
    if (r != 66 && r != 68)
        return r;
    return 5;
}

int TGestionQcf::LitModulesPui(xmlXPathContextPtr ctx, TConfig_Etendu* config, const std::string& kind)
{
    // An invalid query gives 7. A valid query with no elements skips the loop and gives 9.
    Requete q(ctx, "/Config/Archi_Hardware/Module_BP");
    if (!q.Valide())
        return 7;
    for (int i = 0; i < q.Nombre(); ++i) {
        xmlNodePtr n = q.Noeud(i);
        // Power modules take the slots from 0 up to, but not including, TArchiHard::NbModPui.
        TModPui* mod = CreeModule<TModPui>(n, config->ArchiHard, 0, TArchiHard::NbModPui);
        if (mod == nullptr)
            return 8;

        // Moves the context onto the module so that the following relative paths find its
        // children.
        SurNoeud sur(ctx, n);
        // Only the QCF kind reads these sections. A QMF module goes straight to LitParamPmv.
        if (kind == "QCF") {
            int r;
            // Each sub-step stops the load only on its "bad" code; its "missing" code (e.g. 16
            // from an invalid Sortie query) lets the next step run.
            if ((r = LitEntreesLogiques(ctx, mod)) == 11) return r;
            if ((r = LitEntreesAnalog(ctx, mod)) == 14) return r;
            if ((r = LitSorties(ctx, mod)) == 17) return r;
            // A missing Clignotement returns 19, which becomes 20 here.
            if (LitClignotement(ctx, mod) != 21) return 20; // the blink timings are required
            if ((r = LitModeNuit(ctx, mod)) == 49) return r;
            if ((r = LitRatioMPower(ctx, mod)) == 52) return r;
            if ((r = LitDefilements(ctx, mod)) == 23) return r;
            if ((r = LitTonalites(ctx, mod)) == 55) return r;
            if ((r = LitZandorTones(ctx, mod)) == 64) return r;
            // The configuration's Parameters supply the factory levels used by LitTonesLevel.
            if ((r = LitTonesLevel(ctx, mod, config->Parameters)) == 61) return r;
        }
        // Param is read for both kinds. A missing Param (69) is accepted, and only 70 stops the
        // load.
        if (LitParamPmv(ctx, mod) == 70)
            return 70;
    }
    return 9;
}

int TGestionQcf::LitEntreesLogiques(xmlXPathContextPtr ctx, Component* mod)
{
    // Zero Entree_Logique elements still give the done code, 12.
    return LitEntrees<TEntreeLogique>(ctx, mod, "Entree_Logique", "EntLog_", false, 10, 11, 12);
}

int TGestionQcf::LitEntreesAnalog(xmlXPathContextPtr ctx, Component* mod)
{
    // Zero Mes_Analog elements give 13, which callers accept.
    return LitEntrees<TEntreeAnalog>(ctx, mod, "Mes_Analog", "EntAnalog_", true, 13, 14, 15);
}

int TGestionQcf::LitSorties(xmlXPathContextPtr ctx, TModPui* mod)
{
    // An invalid query gives 16; zero outputs fall through to 18.
    Requete q(ctx, "Sortie");
    if (!q.Valide())
        return 16;
    for (int i = 0; i < q.Nombre(); ++i) {
        xmlNodePtr n = q.Noeud(i);
        // The number of outputs is capped at TModPui::MaxSorties.
        TSortie* s = CreeEtiquete<TSortie>(n, mod, "Sortie_", i, TModPui::MaxSorties);
        if (s == nullptr)
            return 17;
        // Each flag is set or cleared explicitly from its text, so the output's state comes from
        // the file.
        if (XmlVersBool(LitTexte(n, "Used"))) s->SetUsed(); else s->ClrUsed();
        s->SetMode(XmlVersMode(LitTexte(n, "Mode")));
        if (XmlVersBool(LitTexte(n, "MaintVeille"))) s->SetMaintVeille(); else s->ClrMaintVeille();
        s->SetCligno(XmlVersCligno(LitTexte(n, "Cligno")));
        if (XmlVersBool(LitTexte(n, "ClignoInv"))) s->SetClignoInv(); else s->ClrClignoInv();
        if (XmlVersBool(LitTexte(n, "Chouv"))) s->SetChouv(); else s->ClrChouv();
        if (XmlVersBool(LitTexte(n, "JN"))) s->SetJN(); else s->ClrJN();
    }
    return 18;
}

int TGestionQcf::LitClignotement(xmlXPathContextPtr ctx, TModPui* mod)
{
    // Searched under the current module, as set by the caller's SurNoeud.
    xmlNodePtr n = Premier(ctx, "Clignotement");
    if (n == nullptr)
        return 19;
    int tb0, tb1;
    unsigned char on0, off0, on1, off1;
    // All six values are required: a hex-word base time plus on and off bytes for each of the two
    // sets, S0 and S1.
    if (!H4(n, "S0_Tb", &tb0) || !H2(n, "S0_TOn", &on0) || !H2(n, "S0_TOff", &off0)
        || !H4(n, "S1_Tb", &tb1) || !H2(n, "S1_TOn", &on1) || !H2(n, "S1_TOff", &off1))
        return 20;
    mod->SetClignotement(tb0, on0, off0, tb1, on1, off1);
    return 21;
}

int TGestionQcf::LitModeNuit(xmlXPathContextPtr ctx, TModPui* mod)
{
    // A missing ModeNuit (48) is accepted; an unreadable Periode or TOn (49) stops the pass.
    xmlNodePtr n = Premier(ctx, "ModeNuit");
    if (n == nullptr)
        return 48;
    unsigned char periode, ton;
    if (!H2(n, "Periode", &periode) || !H2(n, "TOn", &ton))
        return 49;
    mod->SetModeNuit(periode, ton);
    return 50;
}

int TGestionQcf::LitRatioMPower(xmlXPathContextPtr ctx, TModPui* mod)
{
    // A missing element (51) is accepted; an unreadable ModeJour or ModeNuit (52) stops the pass.
    xmlNodePtr n = Premier(ctx, "Ratio_MPower");
    if (n == nullptr)
        return 51;
    unsigned char jour, nuit;
    if (!H2(n, "ModeJour", &jour) || !H2(n, "ModeNuit", &nuit))
        return 52;
    mod->SetRatioMPower(jour, nuit);
    return 53;
}

int TGestionQcf::LitDefilements(xmlXPathContextPtr ctx, TModPui* mod)
{
    Requete q(ctx, "Defilement");
    // No Defilement elements gives 22, which the caller accepts.
    if (!q.Valide() || q.Nombre() == 0)
        return 22;
    for (int i = 0; i < q.Nombre(); ++i) {
        xmlNodePtr n = q.Noeud(i);
        unsigned char position;
        if (!H2(n, "Position", &position))
            return 23;
        // A null result from AjouteDefilement stops the pass with 23.
        TDefilement* d = mod->AjouteDefilement(position);
        if (d == nullptr)
            return 23;
        // Moves the context onto this Defilement so that "Step" finds only its own steps.
        SurNoeud sur(ctx, n);
        // A bad step (26) becomes 23. A Defilement with no Step (25) still loads.
        if (LitEtapesDefil(ctx, d) == 26)
            return 23;
    }
    return 24;
}

int TGestionQcf::LitEtapesDefil(xmlXPathContextPtr ctx, TDefilement* defil)
{
    Requete q(ctx, "Step");
    if (!q.Valide() || q.Nombre() == 0)
        return 25;
    for (int i = 0; i < q.Nombre(); ++i) {
        xmlNodePtr n = q.Noeud(i);
        long num, timing;
        // The caps guarantee that the casts below cannot overflow: Num is at most INT_MAX and
        // Timing at most 65535.
        if (!Dec(n, "Num", INT_MAX, &num) || !Dec(n, "Timing", 65535, &timing))
            return 26;
        if (defil->AjouteEtape(static_cast<int>(num), LitTexte(n, "Sequence"), static_cast<int>(timing)) == nullptr)
            return 26;
    }
    return 27;
}

int TGestionQcf::LitTonalites(xmlXPathContextPtr ctx, TModPui* mod)
{
    Requete q(ctx, "Tonalite");
    if (!q.Valide() || q.Nombre() == 0)
        return 54;
    for (int i = 0; i < q.Nombre(); ++i) {
        xmlNodePtr n = q.Noeud(i);
        unsigned char position, id;
        if (!H2(n, "Position", &position) || !H2(n, "Id", &id))
            return 55;
        TTonalite* t = mod->AjouteTonaliteId(position, id);
        if (t == nullptr)
            return 55;
        SurNoeud sur(ctx, n);
        if (LitEtapesTonal(ctx, t) == 58)
            return 55;
    }
    return 56;
}

int TGestionQcf::LitEtapesTonal(xmlXPathContextPtr ctx, TTonalite* ton)
{
    Requete q(ctx, "StepTonal");
    if (!q.Valide() || q.Nombre() == 0)
        return 57;
    for (int i = 0; i < q.Nombre(); ++i) {
        xmlNodePtr n = q.Noeud(i);
        long num;
        int freq, timing;
        // Num is decimal, while Freq and Timing are hex words.
        if (!Dec(n, "Num", INT_MAX, &num) || !H4(n, "Freq", &freq) || !H4(n, "Timing", &timing))
            return 58;
        // Only the low byte of Num is kept, e.g. Num 300 (0x12C) is stored as 44 (0x2C).
        if (ton->AjouteSeqTonal(static_cast<unsigned char>(num & 0xFF), XmlVersSignal(LitTexte(n, "Signal")),
                                XmlVersTraitement(LitTexte(n, "Traitement")), freq, timing) == nullptr)
            return 58;
    }
    return 59;
}

int TGestionQcf::LitZandorTones(xmlXPathContextPtr ctx, TModPui* mod)
{
    xmlNodePtr n = Premier(ctx, "ZandorTones");
    // A missing element (63) is accepted. When it is present, all three tone bytes must parse,
    // otherwise the result is 64.
    if (n == nullptr)
        return 63;
    unsigned char t1, t2, t3;
    if (!H2(n, "Tonal_1", &t1) || !H2(n, "Tonal_2", &t2) || !H2(n, "Tonal_3", &t3))
        return 64;
    mod->SetZandorTones(t1, t2, t3);
    return 65;
}

int TGestionQcf::LitTonesLevel(xmlXPathContextPtr ctx, TModPui* mod, const TParameters* defauts)
{
    xmlNodePtr n = Premier(ctx, "Tones_Level");
    if (n == nullptr)
        return 60;
    unsigned char j1, n1;
    // J1 and N1 are always required. Only the second and third levels may fall back to defaults.
    if (!H2(n, "J1", &j1) || !H2(n, "N1", &n1))
        return 61;
    // Older masters stored the first tone's levels only, and a read-back of one rebuilds
    // into such an element: the levels it lacks take the factory values (the first tone's
    // when the map has none), so the configuration opens whole and the next save writes
    // all six. A level that is there but unreadable still ends the pass.
    unsigned char jourDefaut = j1, nuitDefaut = n1;
    // If the map lookup fails, both defaults are reset to the first tone's levels, since the call
    // may have written them. For example, J1=0x40 with no J2 and no factory value gives j2=0x40.
    if (defauts != nullptr && !defauts->GetDefautPuissTonal(jourDefaut, nuitDefaut)) {
        jourDefaut = j1;
        nuitDefaut = n1;
    }
    // Returns true with the default when the attribute is absent, and returns H2's result when it
    // is present.
    auto niveau = [n](const char* nom, unsigned char defaut, unsigned char* v) {
        if (!LitAttribut(n, nom)) {
            *v = defaut;
            return true;
        }
        return H2(n, nom, v);
    };
    unsigned char j2, n2, j3, n3;
    if (!niveau("J2", jourDefaut, &j2) || !niveau("N2", nuitDefaut, &n2) || !niveau("J3", jourDefaut, &j3)
        || !niveau("N3", nuitDefaut, &n3))
        return 61;
    // Nothing is stored until all four optional levels have been checked, so a 61 leaves the
    // module's levels as they were.
    mod->SetTonesLevel(1, j1, n1);
    mod->SetTonesLevel(2, j2, n2);
    mod->SetTonesLevel(3, j3, n3);
    return 62;
}

int TGestionQcf::LitParamPmv(xmlXPathContextPtr ctx, TModPui* mod)
{
    xmlNodePtr n = Premier(ctx, "Param");
    if (n == nullptr)
        return 69;
    unsigned char cartes;
    // NbCartes is required; Matrice text goes through XmlVersMatrice without a check.
    if (!H2(n, "NbCartes", &cartes))
        return 70;
    mod->SetParamPmv(cartes, XmlVersMatrice(LitTexte(n, "Matrice")));
    SurNoeud sur(ctx, n);
    // The messages are read from the object that SetParamPmv just set. Their bad code, 73, becomes
    // 70, while no Message (72) is accepted.
    if (LitMessagesPmv(ctx, mod->GetObjetParamPmv()) == 73)
        return 70;
    return 71;
}

int TGestionQcf::LitMessagesPmv(xmlXPathContextPtr ctx, TParamPmv* param)
{
    // Without a parameter object the pass reports 73, so the caller returns 70.
    if (param == nullptr)
        return 73;
    Requete q(ctx, "Message");
    if (!q.Valide() || q.Nombre() == 0)
        return 72;
    for (int i = 0; i < q.Nombre(); ++i) {
        xmlNodePtr n = q.Noeud(i);
        unsigned char num;
        // Num is a hex byte. A null result from AjouteMessPmv also stops the pass with 73.
        if (!H2(n, "Num", &num))
            return 73;
        if (param->AjouteMessPmv(num, XmlVersTypeMess(LitTexte(n, "Type")), LitTexte(n, "Text_1"),
                                 LitTexte(n, "Text_2"), LitTexte(n, "Text_3")) == nullptr)
            return 73;
    }
    return 74;
}

int TGestionQcf::LitModulesCde(xmlXPathContextPtr ctx, TConfig_Etendu* config)
{
    Requete q(ctx, "/Config/Archi_Hardware/Module_CD");
    // No control module gives 28, which LitArchiHardware accepts.
    if (!q.Valide() || q.Nombre() == 0)
        return 28;
    for (int i = 0; i < q.Nombre(); ++i) {
        xmlNodePtr n = q.Noeud(i);
        // Control modules take the slots from TArchiHard::PremierModCde up to, but not including,
        // TArchiHard::NbModules.
        TModCde* mod = CreeModule<TModCde>(n, config->ArchiHard, TArchiHard::PremierModCde, TArchiHard::NbModules);
        if (mod == nullptr)
            return 29;
        if (XmlVersBool(LitTexte(n, "BarGraph")))
            mod->SetBarGraph();
        else
            mod->ClrBarGraph();

        SurNoeud sur(ctx, n);
        int r;
        // The order is keys, inputs, lamps, MessBlc, then backlight. Only each step's bad code
        // ends the pass.
        if ((r = LitTouches(ctx, mod)) == 32) return r;
        if ((r = LitEntreesLogiques(ctx, mod)) == 11) return r;
        if ((r = LitEntreesAnalog(ctx, mod)) == 14) return r;
        if ((r = LitVoyants(ctx, mod)) == 35) return r;
        if ((r = LitMessBlc(ctx, mod)) == 79) return r;
        if ((r = LitRetroEclairage(ctx, mod)) == 82) return r;
    }
    return 30;
}

int TGestionQcf::LitTouches(xmlXPathContextPtr ctx, TModCde* mod)
{
    // An invalid query gives 31; zero keys give 33.
    Requete q(ctx, "Touche");
    if (!q.Valide())
        return 31;
    for (int i = 0; i < q.Nombre(); ++i) {
        xmlNodePtr n = q.Noeud(i);
        TTouche* t = CreeEtiquete<TTouche>(n, mod, "Touche_", i, TModCde::MaxTouches);
        if (t == nullptr)
            return 32;
        // ImageFile is optional; an empty value leaves the key's image unset.
        const std::string image = LitTexte(n, "ImageFile");
        if (!image.empty())
            t->SetImageFile(image);
    }
    return 33;
}

int TGestionQcf::LitVoyants(xmlXPathContextPtr ctx, TModCde* mod)
{
    Requete q(ctx, "Led_Indic");
    if (!q.Valide())
        return 34;
    for (int i = 0; i < q.Nombre(); ++i)
        if (CreeEtiquete<TVoyant>(q.Noeud(i), mod, "Led_", i, TModCde::MaxVoyants) == nullptr)
            return 35;
    return 36;
}

int TGestionQcf::LitMessBlc(xmlXPathContextPtr ctx, TModCde* mod)
{
    Requete q(ctx, "MessBlc_Indic");
    if (!q.Valide())
        return 78;
    for (int i = 0; i < q.Nombre(); ++i) {
        xmlNodePtr n = q.Noeud(i);
        unsigned char numMess, module, position, posVar, nbAff, nbApSep;
        int mult, resol, offset;
        // All nine values are required, and the slot limit is checked after them. An element at
        // index MaxMessBlc or above fails with 79 even if its values parse.
        if (!H2(n, "NumMess", &numMess) || !H2(n, "Module_ID", &module) || !H2(n, "Position_ID", &position)
            || !H4(n, "CoefMultiplicateur", &mult) || !H4(n, "CoefResolution", &resol)
            || !H4(n, "CoefOffset", &offset) || !H2(n, "PositionVarIns", &posVar)
            || !H2(n, "NbCarAff", &nbAff) || !H2(n, "NbCarApSep", &nbApSep) || i >= TModCde::MaxMessBlc)
            return 79;
        // The slot editor may leave the separator empty; a blank is what a new slot holds.
        std::string separateur = LitTexte(n, "Separateur");
        if (separateur.empty())
            separateur = " ";
        // Named by file order, e.g. the third element becomes "MessBlc_2".
        TMessBlc* b = Component::Create<TMessBlc>(mod, Nom("MessBlc_", i));
        if (b == nullptr)
            return 79;
        b->SetNumMess(numMess);
        b->SetModuleID(module);
        b->SetPositionID(position);
        b->SetCoefMultiplicateur(mult);
        b->SetCoefResolution(resol);
        b->SetCoefOffset(offset);
        b->SetPositionVarIns(posVar);
        b->SetNbCarAff(nbAff);
        b->SetNbCarApSep(nbApSep);
        b->SetSeparateur(separateur);
    }
    return 80;
}

int TGestionQcf::LitRetroEclairage(xmlXPathContextPtr ctx, TModCde* mod)
{
    Requete q(ctx, "Voyant_RetroEclairage");
    // An invalid query gives 81.
    if (!q.Valide())
        return 81;
    // Any count other than one returns 83 without reading Value.
    if (q.Nombre() != 1)
        return 83;
    unsigned char valeur;
    // An unreadable Value gives 82, which stops the module pass.
    if (!H2(q.Noeud(0), "Value", &valeur))
        return 82;
    mod->SetParamQuarnel(valeur);
    return 83;
}

int TGestionQcf::LitModulesInt(xmlXPathContextPtr ctx, TConfig_Etendu* config)
{
    Requete q(ctx, "/Config/Archi_Hardware/Module_Int");
    // An invalid query gives 66; zero interface modules skip the loop and give 68.
    if (!q.Valide())
        return 66;
    for (int i = 0; i < q.Nombre(); ++i) {
        xmlNodePtr n = q.Noeud(i);
        unsigned char type, id;
        // Interface modules take the slots 10 to 12.
        if (!H2(n, "TypeModul", &type) || !H2(n, "Identifiant", &id) || id < 10 || id > 12)
            return 67;
        // Unlike CreeModule, there is no Adresse_I2C and GenericName may be empty. The "ModInt_"
        // prefix keeps these names apart from the "Modul_" ones.
        TModInt* mod = Component::Create<TModInt>(config->ArchiHard, Nom("ModInt_", id));
        if (mod == nullptr)
            return 67;
        mod->SetTypeModul(type);
        mod->SetGenericName(LitTexte(n, "GenericName"));
        mod->SetUserName(LitTexte(n, "UserName"));
        mod->SetIdentifiant(id);
        SurNoeud sur(ctx, n);
        // Each interface module must carry a Param child; without one the result is 67.
        xmlNodePtr param = Premier(ctx, "Param");
        if (param == nullptr)
            return 67;
        // Val_0 up to Val_{NbVal-1} are read straight into mod->Val. The first one that fails
        // stops with 67, and the values already read stay written.
        for (int k = 0; k < TModInt::NbVal; ++k)
            if (!H2(param, ("Val_" + std::to_string(k)).c_str(), &mod->Val[k]))
                return 67;
    }
    return 68;
}

int TGestionQcf::LitAsservissements(xmlXPathContextPtr ctx, TConfig_Etendu* config)
{
    Requete q(ctx, "/Config/Asservissements/Asservissement");
    // No Asservissement gives 37, which Charge accepts.
    if (!q.Valide() || q.Nombre() == 0)
        return 37;
    for (int i = 0; i < q.Nombre(); ++i) {
        xmlNodePtr n = q.Noeud(i);
        long classement;
        int id;
        // Classement is decimal from 0 to MaxAsservissements-1 and names the interlock, e.g. 4
        // gives "ASSERV_4". A second Classement 4 makes Create return null, giving 38.
        if (!Dec(n, "Classement", TConfig_Etendu::MaxAsservissements - 1, &classement) || !H4(n, "Id", &id))
            return 38;
        auto* ass = Component::Create<TPl_Asservissement>(config, Nom("ASSERV_", classement));
        if (ass == nullptr)
            return 38;
        // The hex word is stored as unsigned.
        ass->Identifiant = static_cast<unsigned int>(id);
        ass->SetUserName(LitTexte(n, "UserName"));
        SurNoeud sur(ctx, n);
        // Only the bad codes stop the pass. Missing inputs (40), outputs (43) or messages (84) are
        // accepted.
        if (LitAssEntrees(ctx, ass) == 41)
            return 41;
        if (LitAssSorties(ctx, ass) == 44)
            return 44;
        if (LitAssMessages(ctx, ass) == 85)
            return 85;
    }
    return 39;
}

int TGestionQcf::LitAssInOut(xmlXPathContextPtr ctx, TPl_Asservissement* ass, bool entree)
{
    // Codes by direction: inputs use 40, 41 and 42; outputs use 43, 44 and 45.
    const int aucun = entree ? 40 : 43, mauvais = entree ? 41 : 44, fait = entree ? 42 : 45;
    Requete q(ctx, entree ? "Entree" : "Sortie");
    if (!q.Valide() || q.Nombre() == 0)
        return aucun;
    for (int i = 0; i < q.Nombre(); ++i) {
        xmlNodePtr n = q.Noeud(i);
        unsigned char module, position;
        if (!H2(n, "Module", &module) || !H2(n, "Position", &position))
            return mauvais;
        // The direction is passed as 1 or 0 and the element's file index as `i`.
        if (ass->AjouteAssInOut(entree ? 1 : 0, i, 0, module, position) == nullptr)
            return mauvais;
        // Counted only after a successful add, so NbEntrees and NbSorties match the number of
        // elements added.
        if (entree)
            ++ass->NbEntrees;
        else
            ++ass->NbSorties;
    }
    return fait;
}

int TGestionQcf::LitAssEntrees(xmlXPathContextPtr ctx, TPl_Asservissement* ass)
{
    return LitAssInOut(ctx, ass, true);
}

int TGestionQcf::LitAssSorties(xmlXPathContextPtr ctx, TPl_Asservissement* ass)
{
    return LitAssInOut(ctx, ass, false);
}

int TGestionQcf::LitAssMessages(xmlXPathContextPtr ctx, TPl_Asservissement* ass)
{
    Requete q(ctx, "Message");
    // No Message gives 84; an unreadable Mess or a refused add gives 85.
    if (!q.Valide() || q.Nombre() == 0)
        return 84;
    for (int i = 0; i < q.Nombre(); ++i) {
        unsigned char mess;
        if (!H2(q.Noeud(i), "Mess", &mess))
            return 85;
        if (ass->AjouteAssMess(i, mess) == nullptr)
            return 85;
        // Counted only after AjouteAssMess succeeds.
        ++ass->NbMessages;
    }
    return 86;
}

int TGestionQcf::LitParametresGeneraux(xmlXPathContextPtr ctx, TConfig_Etendu* config)
{
    TParameters* p = config->Parameters;
    // Without a parameter object the pass fails with 46.
    if (p == nullptr)
        return 46;
    // Uses absolute paths, so the result does not depend on the current context node.
    auto premier = [ctx](const char* nom) {
        return Premier(ctx, std::string("/Config/Parametres_Generaux/") + nom);
    };
    unsigned char octet;
    int mot;
    // For each value, the file's value is used when it parses; otherwise the matching Charge
    // method is tried. Only when both fail does the pass return 46.
    if (H2(premier("Nb_Reinjection"), "Value", &octet)) p->SetNbReinjection(octet);
    else if (!p->ChargeNbReinjection()) return 46;
    if (H2(premier("Nb_Charge_Ouverte"), "Value", &octet)) p->SetNbChargeOuverte(octet);
    else if (!p->ChargeNbChargeOuverte()) return 46;
    if (H2(premier("Nb_Court_Circuit"), "Value", &octet)) p->SetNbCourtCircuit(octet);
    else if (!p->ChargeNbCourtCircuit()) return 46;
    if (H4(premier("Tempo_Veille"), "Value", &mot)) p->SetTempoVeille(mot);
    else if (!p->ChargeTempoVeille()) return 46;
    if (H4(premier("Tempo_Arret"), "Value", &mot)) p->SetTempoArret(mot);
    else if (!p->ChargeTempoArret()) return 46;
    if (H4(premier("TimeOut_LockArret"), "Value", &mot)) p->SetTimeOutLockArret(mot);
    else if (!p->ChargeTimeOutLockArret()) return 46;
    // When UserPass is present, its four texts are stored as they are, even when empty.
    // ChargeUserPass is used only when the element is absent.
    if (xmlNodePtr pass = premier("UserPass"))
        p->SetUserPass(LitTexte(pass, "Pass1"), LitTexte(pass, "Pass2"), LitTexte(pass, "Pass3"),
                       LitTexte(pass, "Pass4"));
    else if (!p->ChargeUserPass())
        return 46;
    return 47;
}

int TGestionQcf::LitMessagesSysteme(xmlXPathContextPtr ctx, TConfig_Etendu* config)
{
    Requete q(ctx, "/Config/Messages_systeme/Message_systeme");
    // No Message_systeme gives 75, which Charge accepts.
    if (!q.Valide() || q.Nombre() == 0)
        return 75;
    for (int i = 0; i < q.Nombre(); ++i) {
        xmlNodePtr n = q.Noeud(i);
        long classement;
        // Classement is decimal from 0 to MaxMess-1, e.g. 2 makes "Mess_2". A repeated Classement
        // makes Create fail with 76.
        if (!Dec(n, "Classement", TMessages::MaxMess - 1, &classement))
            return 76;
        TMess* m = Component::Create<TMess>(config->Messages, Nom("Mess_", classement));
        if (m == nullptr)
            return 76;
        m->SetGenName(LitTexte(n, "GenName"));
        m->SetUserName(LitTexte(n, "UserName"));
        // The same number that named the component is stored as the message's Classement.
        m->SetClassement(static_cast<int>(classement));
        m->SetMessage(LitTexte(n, "Message"));
    }
    return 77;
}
