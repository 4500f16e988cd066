// Each module frame held against the model's rules, on modules drawn at random: a frame that
// loads a module and copies it back, and does nothing else, must leave the module as the
// model's rules alone leave it. The editor settles every module with those rules when it
// opens a configuration, so a rule one side applies and the other does not is a module that
// reads as changed the first time its page is built, or a save that depends on which pages
// were shown.
//
// The modules start as the catalogue builds them, master or not, and are then drawn from
// fixed seeds: a failure names the seed, the model and the draw, and the same draw comes out
// again whatever ran before it. The frames get what the editor gives them (its tone library,
// parameter map, lists, key pictures and pad list), read by a real editor from the shipped
// data files.
#include "EditorFixture.h"

#include "App_dlg_anemo.h"
#include "App_dlg_ostrel.h"
#include "App_dlg_puissance.h"
#include "App_frameclavier.h"
#include "Hwi_gestionqcf.h"
#include "Hwi_xmloutils.h"
#include "Pl_Config.h"
#include "Pl_GestionTon.h"
#include "Pl_ModCde.h"
#include "Pl_ModPui.h"
#include "Pl_ReglesPuissance.h"
#include "ProgramFolder.h"
#include "XmlSeal.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDirIterator>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

using namespace editortest;

namespace {

// ---- the models that have a frame ----

struct Modele {
    const char* nom;
    TClasseModule classe;
    unsigned char type;
    int compte;   // its index in the wizard's answer
    bool maitre;  // it may be the master module
};

const Modele kModeles[] = {
    {"Morwen", TClasseModule::ModPui, TypeMorwen, NbMod_Morwen, true},
    {"Tessal", TClasseModule::ModPui, TypeTessal, NbMod_Tessal, false},
    {"Brakka", TClasseModule::ModPui, TypeBrakka, NbMod_Brakka, true},
    {"Velgan", TClasseModule::ModPui, TypeVelgan, NbMod_Velgan, true},
    {"Nerith", TClasseModule::ModPui, TypeNerith, NbMod_Nerith, true},
    {"Halvek", TClasseModule::ModPui, TypeHalvek, NbMod_Halvek, true},
    {"Cavro", TClasseModule::ModPui, TypeCavro, NbMod_Cavro, false},
    {"MessagePanel", TClasseModule::ModPui, TypePmv, NbMod_Pmv, false},
    {"Kesta", TClasseModule::ModCde, TypeKesta, NbMod_Kesta, false},
    {"Valmo", TClasseModule::ModCde, TypeValmo, NbMod_Valmo, false},
    {"Drenik", TClasseModule::ModCde, TypeDrenik, NbMod_Drenik, false},
    {"Sorvel", TClasseModule::ModCde, TypeSorvel, NbMod_Sorvel, false},
    {"Quarnel", TClasseModule::ModCde, TypeQuarnel, NbMod_Quarnel, false},
    {"Ostrel", TClasseModule::ModCde, TypeOstrel, NbMod_Ostrel, false},
    {"Anemometer", TClasseModule::ModInt, TypeIntAnemo, NbMod_IntAnemo, false},
};

// The test's name for the model, in place of its bytes.
void PrintTo(const Modele& m, std::ostream* os) { *os << m.nom; }

const Modele& ModeleDeType(unsigned char type)
{
    for (const Modele& m : kModeles)
        if (m.type == type)
            return m;
    ADD_FAILURE() << int(type);
    return kModeles[0];
}

// Seeds of the draws; each draws this many modules of each model and place.
constexpr std::uint32_t kGraines[] = {20260412u, 7u, 90125u};
constexpr int kTiragesParGraine = 15;
// Draws shown in full per model and place; the others that differ are only counted.
constexpr int kEchecsDetailles = 3;
// Draws of the Nerith's tone choices per seed: a drawn master loads a custom tone of its own
// in about one draw in five, and only there can a page change lose steps nothing else holds.
constexpr int kTiragesChoixNerith = 20;

// ---- a draw that comes out the same on every platform ----

class Tirage {
public:
    Tirage(std::uint32_t graine, const Modele& m, bool maitre, int n)
    {
        std::seed_seq s{graine, std::uint32_t{m.type}, maitre ? 1u : 0u, static_cast<std::uint32_t>(n)};
        rng_.seed(s);
    }
    // 0 to n - 1 (the engine's output is the same everywhere; the standard distributions
    // are not).
    int Sous(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }
    // True once in n draws.
    bool UnSur(int n) { return Sous(n) == 0; }
    int Octet() { return Sous(256); }
    int Parmi(std::initializer_list<int> valeurs) { return valeurs.begin()[Sous(static_cast<int>(valeurs.size()))]; }
    const char* Parmi(std::initializer_list<const char*> valeurs)
    {
        return valeurs.begin()[Sous(static_cast<int>(valeurs.size()))];
    }

private:
    std::mt19937 rng_;
};

// A user label: often one the frames' pairs and captions care about (empty, shorter than
// the marks a pair is saved with, ending in a mark), else a few characters, accented and
// euro sign included, in the model's code page.
std::string Libelle(Tirage& t)
{
    if (t.UnSur(3)) {
        static const char alphabet[] = "aZ09 ()+-_.\xe9\x80";
        std::string s;
        for (int k = t.Sous(21); k > 0; --k)
            s += alphabet[t.Sous(sizeof alphabet - 1)];
        return s;
    }
    return t.Parmi({"", "A", "ab", "abc", "abcd", "Pompe", "Pompe (+)", "Pompe (-)", "Bras(+)", "Bras(-)", " (+)",
                    "(-)", "(+)", "Feu \xe9t\xe9", "\x80uro (+)", "1234567890123456", "Rampe avant gauche et droite"});
}

// A tone or level code: mostly `valeur`, one of the codes a choice shows; now and then one
// that no choice shows.
int Parfois(Tirage& t, int sur, int valeur)
{
    return t.UnSur(sur) ? t.Parmi({0, 6, 8, 29, 200, 254, 255, t.Octet()}) : valeur;
}

void Etapes(Tirage& t, TTonalite* ton)
{
    for (int k = 1 + t.Sous(4); k > 0; --k) {
        const int num = t.Sous(136), signal = t.Sous(4), traitement = t.Sous(5);
        const int freq = t.Sous(0x10000), timing = t.Sous(0x10000);
        ton->AjouteSeqTonal(static_cast<unsigned char>(num), signal, traitement, freq, timing);
    }
}

// ---- the modules as drawn ----

void TireBornes(Component* module, Tirage& t)
{
    for (Component* c : module->Children()) {
        if (auto* s = dynamic_cast<TSortie*>(c)) {
            t.UnSur(2) ? s->SetUsed() : s->ClrUsed();
            // Mostly a mode some row offers; else scrolling where rows may not show it, or junk.
            s->SetMode(t.Parmi({ModeCde, ModePerm, ModeCde, ModePerm, ModeDef, ModeDef, 0, 4, 255}));
            s->SetCligno(t.Parmi({ClignoNo, ClignoS0, ClignoS1, ClignoS0, ClignoS1, 3, 255}));
            t.UnSur(2) ? s->SetClignoInv() : s->ClrClignoInv();
            t.UnSur(2) ? s->SetMaintVeille() : s->ClrMaintVeille();
            t.UnSur(2) ? s->SetChouv() : s->ClrChouv();
            t.UnSur(2) ? s->SetJN() : s->ClrJN();
            s->SetUserLabel(Libelle(t));
        } else if (auto* e = dynamic_cast<TBorneUtilisee*>(c)) {
            t.UnSur(2) ? e->SetUsed() : e->ClrUsed();
            e->SetUserLabel(Libelle(t));
        }
    }
}

// Now and then a module as a file may leave it: one of its inputs, outputs, keys or lamps
// missing.
void RetireUneBorne(Component* module, Tirage& t)
{
    if (!t.UnSur(5))
        return;
    std::vector<Component*> bornes;
    for (Component* c : module->Children())
        if (dynamic_cast<TBorne*>(c) != nullptr)
            bornes.push_back(c);
    if (!bornes.empty())
        module->DeleteChild(bornes[static_cast<std::size_t>(t.Sous(static_cast<int>(bornes.size())))]);
}

void TireNerith(TModPui* m, Tirage& t, const TPl_BiblioTonalites& bibliotheque, bool maitre)
{
    if (t.UnSur(4)) {
        m->DeleteChild(m->FindChild("Puiss_JourNuitTonal"));
    } else {
        for (int k = 1; k <= 3; ++k) {
            const int jour = Parfois(t, 4, NerithPuissances[t.Sous(11)].code);
            const int nuit = Parfois(t, 4, NerithPuissances[t.Sous(11)].code);
            m->SetTonesLevel(k, jour, nuit);
        }
    }
    for (unsigned char sortie : NerithSortieSlot) {
        // The slots are exercised in chains: their outputs are mostly used, in command mode.
        TSortie* o = m->GetSortie(sortie);
        if (o != nullptr && !t.UnSur(4)) {
            o->SetUsed();
            o->SetMode(ModeCde);
        }
    }
    if (!maitre) {
        if (t.UnSur(5)) {
            m->DeleteChild(m->FindChild("SlaveTonal"));
        } else {
            int n[3];
            for (int& c : n)
                c = Parfois(t, 4, NerithTonalitesStd[t.Sous(10)].code);
            m->SetZandorTones(n[0], n[1], n[2]);
        }
        return;
    }
    for (unsigned char sortie : NerithSortieSlot) {
        if (TTonalite* ancienne = m->GetTonalite(sortie))
            m->DeleteChild(ancienne);
        switch (t.Sous(6)) {
        case 0: break; // no tone
        case 1:
        case 2: {
            // A library tone, its steps as the library gives them or as an older one gave them.
            const int n = bibliotheque.GetNbTonalites();
            const TTonalite* lib = n > 0 ? bibliotheque.Find<TTonalite>("Tonal_" + std::to_string(t.Sous(n))) : nullptr;
            TTonalite* ton = m->AjouteTonalite(sortie);
            if (lib == nullptr || ton == nullptr)
                break;
            if (t.UnSur(2)) {
                ton->Copie(lib);
                ton->SetPosition(sortie);
            } else {
                ton->SetId(lib->GetId());
                Etapes(t, ton);
            }
            break;
        }
        case 3:
        case 4:
            // The custom tone, with steps of its own that the library's entry does not have.
            if (TTonalite* ton = m->AjouteTonaliteId(sortie, NerithIdPersonnalisee)) {
                ton->AjouteSeqTonal(0, SignalType3, TraitDecrement, 0x1234, 0x0042);
                Etapes(t, ton);
            }
            break;
        default:
            // A tone whose Id the library no longer holds.
            if (TTonalite* ton = m->AjouteTonaliteId(sortie, t.Parmi({0, 8, 200, 254})))
                Etapes(t, ton);
            break;
        }
    }
}

void TirePanneau(TModPui* m, Tirage& t)
{
    m->DeleteChild(m->FindChild("ParamPmv"));
    if (t.UnSur(4))
        return; // a panel stored without its parameters nor its messages
    const int cartes = t.Parmi({0, 1, 2, 5, 12, 13, 255, t.Octet()});
    m->SetParamPmv(cartes, t.Parmi({0, 1, 0, 1, 2, 255}));
    TParamPmv* panneau = m->GetObjetParamPmv();
    ASSERT_NE(panneau, nullptr);
    static const char alphabet[] = "AZaz09 <>!-\xe9";
    auto texte = [&t] {
        std::string s;
        for (int k = t.UnSur(3) ? 0 : t.Sous(41); k > 0; --k)
            s += alphabet[t.Sous(sizeof alphabet - 1)];
        return s;
    };
    for (int i = 0; i < TParamPmv::MaxMessages; ++i) {
        if (t.UnSur(3))
            continue;
        const int type = t.Parmi({0, 1, 2, 0, 1, 2, 3, 255});
        const std::string a = texte(), b = texte(), c = texte();
        panneau->AjouteMessPmv(i, static_cast<unsigned char>(type), a, b, c);
    }
}

void TirePuissance(TModPui* m, Tirage& t, const TPl_BiblioTonalites& bibliotheque)
{
    const bool maitre = m->GetIdentifiant() == 0;
    m->SetUserName(t.UnSur(2) ? std::string() : Libelle(t));
    m->SetTypeHW(t.Parmi({0, 1, 2, 3, 255, t.Octet()}));
    int octets[8];
    for (int& o : octets)
        o = t.Octet();
    m->SetClignotement(octets[0], octets[1], octets[2], octets[3], octets[4], octets[5]);
    m->SetModeNuit(octets[6], octets[7]);
    TireBornes(m, t);
    switch (m->GetTypeModul()) {
    case TypeBrakka:
    case TypeVelgan:
        if (t.UnSur(3)) {
            m->DeleteChild(m->FindChild("MPow_JourNuit"));
        } else {
            const int jour = t.Octet();
            m->SetRatioMPower(jour, t.Octet());
        }
        break;
    case TypeNerith: TireNerith(m, t, bibliotheque, maitre); break;
    case TypePmv: TirePanneau(m, t); break;
    default: break;
    }
}

void TireClavier(TModCde* m, Tirage& t)
{
    m->SetUserName(t.UnSur(2) ? std::string() : Libelle(t));
    m->SetTypeHW(t.Parmi({0, 1, 2, 3, 4, 255, t.Octet()}));
    t.UnSur(2) ? m->SetBarGraph() : m->ClrBarGraph();
    TireBornes(m, t);
    for (Component* c : m->Children()) {
        if (auto* k = dynamic_cast<TTouche*>(c)) {
            k->SetUserLabel(Libelle(t));
            // Shipped key pictures and pads, names no file has, and names that are not plain.
            k->SetImageFile(t.Parmi({"000", "", "Sirene", "Phare", "Klaxon", "Pad6Fleches", "Pad6Travail",
                                     "Pad10Chiffres", "Pad10Rampe", "inconnu", "../Sirene", "a\\b", "Sirene.trm"}));
        } else if (auto* v = dynamic_cast<TVoyant*>(c)) {
            v->SetUserLabel(Libelle(t));
        }
    }
    if (m->GetTypeModul() == TypeQuarnel) {
        m->DeleteChild(m->FindChild("ParamQuarnel"));
        if (!t.UnSur(4))
            m->SetParamQuarnel(t.Parmi({0, 1, 7, 254, 255, 255}));
    }
}

void TireInterface(TModInt* m, Tirage& t)
{
    m->SetUserName(t.UnSur(2) ? std::string() : Libelle(t));
    for (unsigned char& v : m->Val)
        v = static_cast<unsigned char>(t.Parmi({0, 1, 9, 10, 99, 100, 254, 255, t.Octet()}));
}

// ---- what a module holds, field by field ----

// Model text in a form the test output shows whole: bytes past ASCII in hexadecimal.
std::string Texte(const std::string& s)
{
    std::string r = "\"";
    for (unsigned char c : s) {
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            r += static_cast<char>(c);
        } else {
            static const char hex[] = "0123456789ABCDEF";
            r += "\\x";
            r += hex[c >> 4];
            r += hex[c & 15];
        }
    }
    return r + "\"";
}

// Every field of the module and of each of its children, by child: nothing the writer
// normalises (a junk mode, a flag other than 0 and 1) goes unseen.
using Etat = std::map<std::string, std::string>;

std::string Champs(const Component* c)
{
    std::ostringstream o;
    auto n = [](unsigned v) { return std::to_string(v); };
    if (auto* m = dynamic_cast<const TModPui*>(c)) {
        o << "power type " << n(m->GetTypeModul()) << " id " << n(m->GetIdentifiant()) << " i2c "
          << n(m->GetAdresseI2C()) << " hw " << n(m->GetTypeHW()) << " generic " << Texte(m->GetGenericName())
          << " user " << Texte(m->GetUserName());
    } else if (auto* k = dynamic_cast<const TModCde*>(c)) {
        o << "keypad-bus type " << n(k->GetTypeModul()) << " id " << n(k->GetIdentifiant()) << " i2c "
          << n(k->GetAdresseI2C()) << " hw " << n(k->GetTypeHW()) << " bargraph " << n(k->GetBarGraph())
          << " generic " << Texte(k->GetGenericName()) << " user " << Texte(k->GetUserName());
    } else if (auto* i = dynamic_cast<const TModInt*>(c)) {
        o << "interface type " << n(i->GetTypeModul()) << " id " << n(i->GetIdentifiant()) << " generic "
          << Texte(i->GetGenericName()) << " user " << Texte(i->GetUserName()) << " val";
        for (unsigned char v : i->Val)
            o << " " << n(v);
    } else if (auto* s = dynamic_cast<const TSortie*>(c)) {
        o << "output pos " << n(s->GetPosition()) << " used " << n(s->GetUsed()) << " mode " << n(s->GetMode())
          << " cligno " << n(s->GetCligno()) << " inv " << n(s->GetClignoInv()) << " veille "
          << n(s->GetMaintVeille()) << " co " << n(s->GetChouv()) << " jn " << n(s->GetJN()) << " label "
          << Texte(s->GetUserLabel()) << " generic " << Texte(s->GetGenericLabel());
    } else if (auto* e = dynamic_cast<const TBorneUtilisee*>(c)) {
        o << (dynamic_cast<const TEntreeAnalog*>(c) ? "analog" : "input") << " pos " << n(e->GetPosition())
          << " used " << n(e->GetUsed()) << " label " << Texte(e->GetUserLabel()) << " generic "
          << Texte(e->GetGenericLabel());
    } else if (auto* t = dynamic_cast<const TTouche*>(c)) {
        o << "key pos " << n(t->GetPosition()) << " label " << Texte(t->GetUserLabel()) << " image "
          << Texte(t->GetImageFile()) << " generic " << Texte(t->GetGenericLabel());
    } else if (auto* v = dynamic_cast<const TVoyant*>(c)) {
        o << "lamp pos " << n(v->GetPosition()) << " label " << Texte(v->GetUserLabel()) << " generic "
          << Texte(v->GetGenericLabel());
    } else if (auto* cl = dynamic_cast<const TClignotement*>(c)) {
        int tb0 = 0, tb1 = 0;
        unsigned char on0 = 0, off0 = 0, on1 = 0, off1 = 0;
        cl->GetS0(tb0, on0, off0);
        cl->GetS1(tb1, on1, off1);
        o << "flashing " << tb0 << "/" << n(on0) << "/" << n(off0) << " " << tb1 << "/" << n(on1) << "/" << n(off1);
    } else if (auto* nu = dynamic_cast<const TModeNuit*>(c)) {
        unsigned char periode = 0, ton = 0;
        nu->GetValeurs(periode, ton);
        o << "night " << n(periode) << "/" << n(ton);
    } else if (auto* r = dynamic_cast<const TModeJourNuit*>(c)) {
        unsigned char j = 0, nn = 0;
        r->GetModes(j, nn);
        o << "m_power ratios " << n(j) << "/" << n(nn);
    } else if (auto* p = dynamic_cast<const TPuissTonal*>(c)) {
        o << "tone levels";
        for (int slot = 1; slot <= 3; ++slot) {
            unsigned char j = 0, nn = 0;
            p->GetNiveau(slot, j, nn);
            o << " " << n(j) << "/" << n(nn);
        }
    } else if (auto* z = dynamic_cast<const TTonalZandor*>(c)) {
        unsigned char a = 0, b = 0, d = 0;
        z->GetTonalites(a, b, d);
        o << "slave tones " << n(a) << " " << n(b) << " " << n(d);
    } else if (auto* pp = dynamic_cast<const TParamPmv*>(c)) {
        o << "panel cards " << n(pp->GetNbCartes()) << " matrix " << n(pp->GetMatrice());
    } else if (auto* mp = dynamic_cast<const TMessPmv*>(c)) {
        o << "panel message type " << n(mp->GetType());
        for (unsigned char ligne = 1; ligne <= 3; ++ligne) {
            std::string texte;
            mp->GetTexte(ligne, texte);
            o << " " << Texte(texte);
        }
    } else if (auto* to = dynamic_cast<const TTonalite*>(c)) {
        o << "tone id " << n(to->GetId()) << " pos " << n(to->GetPosition()) << " name " << Texte(to->GetNom());
    } else if (auto* sq = dynamic_cast<const TSeqTonal*>(c)) {
        o << "tone step " << n(sq->GetNum()) << " signal " << n(sq->GetSignal()) << " trait "
          << n(sq->GetTraitement()) << " freq " << n(sq->GetFreq()) << " timing " << n(sq->GetTiming());
    } else if (auto* d = dynamic_cast<const TDefilement*>(c)) {
        o << "sequence pos " << n(d->GetPosition()) << " steps " << n(d->GetNbEtapes());
    } else if (auto* ed = dynamic_cast<const TEtapeDefil*>(c)) {
        o << "sequence step " << n(ed->GetNum()) << " " << Texte(ed->GetSequence()) << " " << n(ed->GetTiming());
    } else if (auto* mb = dynamic_cast<const TMessBlc*>(c)) {
        o << "display slot " << n(mb->GetNumMess()) << " " << n(mb->GetModuleID()) << " " << n(mb->GetPositionID())
          << " " << mb->GetCoefMultiplicateur() << " " << mb->GetCoefResolution() << " " << mb->GetCoefOffset()
          << " " << n(mb->GetPositionVarIns()) << " " << n(mb->GetNbCarAff()) << " " << n(mb->GetNbCarApSep())
          << " " << Texte(mb->GetSeparateur());
    } else if (auto* q = dynamic_cast<const TParamQuarnel*>(c)) {
        o << "backlight " << n(q->GetValue());
    } else {
        o << "a child this test does not know: " << typeid(*c).name();
    }
    return o.str();
}

void Decrit(const Component* c, const std::string& cle, Etat& etat)
{
    etat[cle] = Champs(c);
    for (const Component* enfant : c->Children()) {
        // The flashing timings and the night mode are unnamed children.
        std::string nom = enfant->Name();
        if (nom.empty())
            nom = dynamic_cast<const TClignotement*>(enfant) ? "(flashing)"
                  : dynamic_cast<const TModeNuit*>(enfant)   ? "(night)"
                                                              : "(unnamed)";
        Decrit(enfant, cle + "/" + nom, etat);
    }
}

// A tone's steps, in their order; nothing for no tone.
std::string EtapesDe(const TTonalite* ton)
{
    std::string r;
    if (ton != nullptr)
        for (const Component* etape : ton->Children())
            r += Champs(etape) + "; ";
    return r;
}

std::string NerithNomPersonnaliseeUtf8() { return QString::fromLatin1(NerithNomPersonnalisee).toStdString(); }

Etat EtatDe(const Component* module)
{
    Etat e;
    Decrit(module, module->Name(), e);
    return e;
}

// The module's element as the configuration writer writes it, with its part of the stream.
std::string Ecrit(Component* module)
{
    xmlNodePtr racine = nullptr;
    qcf::Doc doc = qcf::NouveauDocument(&racine);
    TFluxQcf flux;
    TGestionQcf writer;
    if (auto* p = dynamic_cast<TModPui*>(module))
        writer.EcritModPui(racine, p, flux);
    else if (auto* c = dynamic_cast<TModCde*>(module))
        writer.EcritModCde(racine, c, flux);
    else if (auto* i = dynamic_cast<TModInt*>(module))
        writer.EcritModInt(racine, i, flux);
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlNodeDump(buffer, doc.get(), racine, 0, 1);
    std::string texte(reinterpret_cast<const char*>(xmlBufferContent(buffer)));
    xmlBufferFree(buffer);
    return texte + "\nstream " + flux.Corps();
}

// The children whose fields differ, each with what the draw, the frame and the rules left.
std::string Differences(const Etat& tire, const Etat& frame, const Etat& regles)
{
    std::map<std::string, int> cles;
    for (const Etat* e : {&tire, &frame, &regles})
        for (const auto& [cle, _] : *e)
            cles[cle] = 0;
    auto valeur = [](const Etat& e, const std::string& cle) {
        auto it = e.find(cle);
        return it == e.end() ? std::string("(none)") : it->second;
    };
    std::string r;
    int n = 0;
    for (const auto& [cle, _] : cles) {
        const std::string f = valeur(frame, cle), g = valeur(regles, cle);
        if (f == g)
            continue;
        if (++n <= 12)
            r += "\n  " + cle + "\n    drawn: " + valeur(tire, cle) + "\n    frame: " + f + "\n    rules: " + g;
    }
    return std::to_string(n) + " children differ" + r;
}

// ---- one module, two copies ----

// A configuration the catalogue builds around the module: the module alone as the master, or
// behind a master of another model (a Halvek, or a Morwen for a Halvek).
struct Exemplaire {
    std::unique_ptr<TConfig_Etendu> config;
    Component* module = nullptr;
};

Exemplaire Construit(const Modele& m, bool maitre, TGestionParam* parametres)
{
    Exemplaire x;
    x.config = std::make_unique<TConfig_Etendu>(parametres);
    TNbModules nb{};
    nb[NbMod_Tension] = 24;
    unsigned char typeMaitre = m.type;
    if (!maitre) {
        typeMaitre = m.type == TypeHalvek ? TypeMorwen : TypeHalvek;
        nb[typeMaitre == TypeHalvek ? NbMod_Halvek : NbMod_Morwen] = 1;
    }
    nb[m.compte] += 1;
    EXPECT_TRUE(x.config->CreeConfiguration(nb, typeMaitre));
    for (Component* c : x.config->ArchiHard->Children()) {
        if (auto* p = dynamic_cast<TModPui*>(c); p != nullptr && p->GetTypeModul() == m.type
                                                  && (p->GetIdentifiant() == 0) == maitre)
            x.module = p;
        else if (auto* k = dynamic_cast<TModCde*>(c); k != nullptr && k->GetTypeModul() == m.type)
            x.module = k;
        else if (auto* i = dynamic_cast<TModInt*>(c); i != nullptr && i->GetTypeModul() == m.type)
            x.module = i;
        if (x.module != nullptr)
            break;
    }
    EXPECT_NE(x.module, nullptr) << m.nom << (maitre ? " master" : "");
    return x;
}

void Tire(Exemplaire& x, Tirage& t, const TPl_BiblioTonalites& bibliotheque)
{
    if (auto* p = dynamic_cast<TModPui*>(x.module))
        TirePuissance(p, t, bibliotheque);
    else if (auto* k = dynamic_cast<TModCde*>(x.module))
        TireClavier(k, t);
    else if (auto* i = dynamic_cast<TModInt*>(x.module))
        TireInterface(i, t);
    RetireUneBorne(x.module, t);
}

// The frame's own copy-back, found through its family, and nothing after it.
void CopieSeule(QWidget* frame, Component* module)
{
    if (auto* p = dynamic_cast<TFramePuissance*>(frame))
        p->SauveModule(dynamic_cast<TModPui*>(module));
    else if (auto* k = dynamic_cast<TFrameClavier*>(frame))
        k->SauveModule(dynamic_cast<TModCde*>(module));
    else if (auto* o = dynamic_cast<TFrameOstrel*>(frame))
        o->SauveModule(dynamic_cast<TModCde*>(module));
    else if (auto* a = dynamic_cast<TFrame_Anemo*>(frame))
        a->SauveModule(dynamic_cast<TModInt*>(module));
    else
        ADD_FAILURE() << "a frame of no family this test knows: " << frame->metaObject()->className();
}

// The model's rules alone, for one module: the configuration-wide entry would also give a
// module without a user name its generic name, which no frame does. The interface modules
// have no rules: their page writes back what it shows as it was.
void ReglesSeules(Component* module, const TContexteRegles& contexte)
{
    if (auto* p = dynamic_cast<TModPui*>(module))
        AppliqueReglesModule(p, contexte);
    else if (auto* k = dynamic_cast<TModCde*>(module))
        AppliqueReglesModule(k, contexte);
}

// ---- the fixture: an editor that has read the data files, and a panel for the frames ----

struct FramesContreRegles : Editeur {
    void SetUp() override
    {
        Editeur::SetUp();
        panneau_.show();
        // The key pictures and the pad list, as shipped.
        const QString touches = QStringLiteral(QTR_BINARY_DIR "/Images/Touches");
        QDir().mkpath(Home(QStringLiteral("Images/Touches")));
        for (QDirIterator it(touches, QDir::Files); it.hasNext();) {
            const QFileInfo f(it.next());
            ASSERT_TRUE(QFile::copy(f.filePath(), Home(QStringLiteral("Images/Touches/")) + f.fileName()))
                << f.fileName().toStdString();
        }
    }

    // An editor opened on a small configuration, having read the data files as they stand now.
    std::unique_ptr<TAPP_Dlg_Parametrage> OuvreEditeur()
    {
        const QString qcf = Travail(QStringLiteral("ouvert.qcf"));
        if (!QFile::exists(qcf)) {
            TGestionParam parametres;
            EXPECT_TRUE(parametres.ChargeParametres(ProgramPath("datas\\Parameters.xml")));
            TConfig_Etendu config(&parametres);
            TNbModules nb{};
            nb[NbMod_Tension] = 24;
            nb[NbMod_Morwen] = 1;
            EXPECT_TRUE(config.CreeConfiguration(nb, TypeMorwen));
            config.SetDescription("essai");
            config.SetGenerateur("essai");
            config.SetDate(46005.5);
            EXPECT_EQ(config.SauveConfigQcf(qcf.toStdString()), 1);
        }
        auto w = std::make_unique<TAPP_Dlg_Parametrage>();
        Ouvre(*w, qcf);
        return w;
    }

    // What the editor hands a frame it builds.
    static TContexteFrames Contexte(const TAPP_Dlg_Parametrage& w, TConfig_Etendu* config)
    {
        TContexteFrames c;
        c.langue = w.Langue;
        c.config = config;
        c.listes = w.Listes;
        c.parametres = w.Parametres;
        c.tonalites = w.Tonalites;
        c.touchesRondes = &w.LstTouchesRondes;
        c.nomsRondes = &w.NomsTouchesRondes;
        c.touchesCarrees = &w.LstTouchesCarrees;
        c.nomsCarrees = &w.NomsTouchesCarrees;
        return c;
    }

    // Draws every module of that model and place from every seed, and holds the frame's
    // load and copy-back against the rules on each.
    void CompareTirages(const TAPP_Dlg_Parametrage& w, const Modele& m, bool maitre)
    {
        const std::string place = m.nom + std::string(m.maitre ? (maitre ? " master" : " slave") : "");
        const TFrameModule* f = FrameModule(m.classe, m.type);
        ASSERT_NE(f, nullptr) << place;
        ASSERT_TRUE(f->cree) << place;
        int differents = 0, tirages = 0;
        for (std::uint32_t graine : kGraines)
            for (int n = 0; n < kTiragesParGraine; ++n) {
                ++tirages;
                const std::string trace = "seed " + std::to_string(graine) + ", " + place + ", draw " + std::to_string(n);
                SCOPED_TRACE(trace);
                Exemplaire a = Construit(m, maitre, w.Parametres), b = Construit(m, maitre, w.Parametres);
                ASSERT_NE(a.module, nullptr);
                ASSERT_NE(b.module, nullptr);
                Tirage ta(graine, m, maitre, n), tb(graine, m, maitre, n);
                Tire(a, ta, *w.Tonalites);
                Tire(b, tb, *w.Tonalites);
                const Etat tire = EtatDe(a.module);
                ASSERT_EQ(tire, EtatDe(b.module)) << "the same draw made two modules";

                const std::size_t demandes = prompt.asked.size();
                QWidget* frame = f->cree(&panneau_, a.module, Contexte(w, a.config.get()));
                ASSERT_NE(frame, nullptr);
                // Shown on its page, as the editor shows a frame it builds, with what that
                // queues run before the copy-back.
                frame->show();
                QCoreApplication::processEvents();
                CopieSeule(frame, a.module);
                delete frame;
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                EXPECT_EQ(prompt.asked.size(), demandes) << "the frame's load or copy-back asked: "
                                                          << prompt.asked.back().text;

                ReglesSeules(b.module, w.ContexteRegles());

                const Etat frameSeule = EtatDe(a.module), reglesSeules = EtatDe(b.module);
                const std::string ecritFrame = Ecrit(a.module), ecritRegles = Ecrit(b.module);
                if (frameSeule == reglesSeules && ecritFrame == ecritRegles)
                    continue;
                if (++differents > kEchecsDetailles)
                    continue;
                if (frameSeule != reglesSeules)
                    ADD_FAILURE() << "the frame alone and the rules alone leave the module otherwise: "
                                  << Differences(tire, frameSeule, reglesSeules);
                else
                    ADD_FAILURE() << "the writer writes the two copies otherwise: "
                                  << PremiereDifference(QByteArray::fromStdString(ecritFrame),
                                                        QByteArray::fromStdString(ecritRegles), "frame", "rules");
            }
        EXPECT_EQ(differents, 0) << place << ": " << differents << " of " << tirages
                                 << " draws differ (the first " << kEchecsDetailles << " are shown above)";
    }

    // What the Nerith's tone slots show: tone, day level and night level of each.
    static std::vector<std::string> SlotsMontres(QWidget* frame)
    {
        std::vector<std::string> r;
        for (int k = 1; k <= 3; ++k)
            for (const char* c : {"Mode", "Jour", "Nuit"}) {
                auto* combo = frame->findChild<QComboBox*>(QStringLiteral("ComboTonal%1%2").arg(k).arg(QLatin1String(c)));
                r.push_back(combo == nullptr ? "no choice" : combo->currentText().toStdString());
            }
        return r;
    }

    // The editor's page left and shown again (its side buttons): every built frame copied
    // back through its entry, its panel hidden for another, then shown again with the same
    // frame on it. The editor builds a frame once and never loads it again: what a slot kept
    // from its load (a custom tone's own steps) must outlive the copy-back that wrote another
    // tone in its place.
    void ChangePage(const TFrameModule& f, QWidget* frame, Component* module)
    {
        f.sauve(frame, module);
        panneau_.hide();
        QCoreApplication::processEvents();
        panneau_.show();
        QCoreApplication::processEvents();
    }

    // A user's choices on the tone slots of Nerith modules drawn at random, with the page
    // left and shown again now and then, then saved: the rules the opening applies leave the
    // saved module as it is, and the page reopened on it shows what was saved.
    void CompareChoixNerith(const TAPP_Dlg_Parametrage& w, bool maitre)
    {
        const Modele& m = ModeleDeType(TypeNerith);
        const TFrameModule* f = FrameModule(m.classe, m.type);
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->sauve);
        int differents = 0, tirages = 0;
        for (std::uint32_t graine : kGraines)
            for (int n = 0; n < kTiragesChoixNerith; ++n) {
                ++tirages;
                SCOPED_TRACE("seed " + std::to_string(graine) + ", Nerith " + (maitre ? "master" : "slave") + ", draw " +
                             std::to_string(n));
                Exemplaire a = Construit(m, maitre, w.Parametres);
                ASSERT_NE(a.module, nullptr);
                auto* module = dynamic_cast<TModPui*>(a.module);
                Tirage t(graine, m, maitre, n);
                Tire(a, t, *w.Tonalites);
                // The opening settles the module first.
                ReglesSeules(module, w.ContexteRegles());
                // The steps a slot showing the custom tone must hold once saved, whatever was
                // chosen and copied back between: the custom tone it loaded, own steps and
                // all, or the library's entry when it loaded none.
                std::string etapesPerso[3];
                std::vector<int> chargesPerso;
                for (int k = 0; k < 3 && maitre; ++k) {
                    const TSortie* o = module->GetSortie(NerithSortieSlot[k]);
                    const TTonalite* ton = module->GetTonalite(NerithSortieSlot[k]);
                    const bool charge = o != nullptr && o->GetUsed() == 1 && o->GetMode() == ModeCde
                                        && NerithTonPersonnalise(ton, w.Tonalites);
                    etapesPerso[k] = EtapesDe(charge ? ton : w.Tonalites->GetTonaliteParNom(NerithNomPersonnalisee));
                    if (charge)
                        chargesPerso.push_back(k);
                }

                QWidget* frame = f->cree(&panneau_, module, Contexte(w, a.config.get()));
                ASSERT_NE(frame, nullptr);
                frame->show();
                QCoreApplication::processEvents();
                std::string suite, revenu;
                // Only a slot that loaded its own custom tone can lose steps nothing else holds,
                // by leaving it, a page change and coming back: such a slot takes half the
                // choices, and a few more choices are made.
                for (int action = 3 + t.Sous(6) + (chargesPerso.empty() ? 0 : 3); action > 0; --action) {
                    int k = t.Sous(3);
                    if (!chargesPerso.empty() && t.UnSur(2))
                        k = chargesPerso[static_cast<std::size_t>(t.Sous(static_cast<int>(chargesPerso.size())))];
                    // A slot whose output the module lacks saves nothing: its choice is left.
                    if (module->GetSortie(NerithSortieSlot[k]) == nullptr)
                        continue;
                    const char* colonne = t.UnSur(4) ? (t.UnSur(2) ? "Jour" : "Nuit") : "Mode";
                    auto* c = frame->findChild<QComboBox*>(QStringLiteral("ComboTonal%1%2").arg(k + 1).arg(QLatin1String(colonne)));
                    ASSERT_NE(c, nullptr);
                    if (!c->isEnabled() || c->count() == 0)
                        continue;
                    // A slot not showing the custom tone is often given it back, so that a slot
                    // leaves its own custom tone and comes back to it across page changes.
                    const int perso = c->findText(QString::fromStdString(NerithNomPersonnaliseeUtf8()));
                    const int i = perso >= 0 && c->currentIndex() != perso && t.UnSur(2) ? perso : t.Sous(c->count());
                    suite += " slot " + std::to_string(k + 1) + " " + colonne + " \"" + c->itemText(i).toStdString() + "\"";
                    c->setCurrentIndex(i);
                    emit c->activated(i);
                    if (t.UnSur(2)) {
                        const std::vector<std::string> quitte = SlotsMontres(frame);
                        ChangePage(*f, frame, module);
                        suite += ", page changed;";
                        // Coming back shows the page as it was left.
                        if (revenu.empty() && SlotsMontres(frame) != quitte)
                            revenu = suite;
                    }
                }
                SCOPED_TRACE("choices:" + suite);
                const std::vector<std::string> montre = SlotsMontres(frame);
                CopieSeule(frame, module);
                delete frame;
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                const Etat sauve = EtatDe(module);
                std::string perdues;
                for (int k = 0; k < 3 && maitre; ++k) {
                    const unsigned char sortie = NerithSortieSlot[k];
                    if (module->GetSortie(sortie) == nullptr || montre[3 * k] != NerithNomPersonnaliseeUtf8())
                        continue;
                    const std::string etapes = EtapesDe(module->GetTonalite(sortie));
                    if (etapes != etapesPerso[k])
                        perdues += "\n  slot " + std::to_string(k + 1) + " saved: " + etapes
                                   + "\n  owed:  " + etapesPerso[k];
                }

                ReglesSeules(module, w.ContexteRegles());
                const Etat regle = EtatDe(module);
                QWidget* rouvert = f->cree(&panneau_, module, Contexte(w, a.config.get()));
                ASSERT_NE(rouvert, nullptr);
                const std::vector<std::string> remontre = SlotsMontres(rouvert);
                delete rouvert;
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                if (regle == sauve && remontre == montre && revenu.empty() && perdues.empty())
                    continue;
                if (++differents > kEchecsDetailles)
                    continue;
                if (!perdues.empty())
                    ADD_FAILURE() << "a slot showing the custom tone saves other steps than the ones it loaded (the "
                                     "library's, for a slot that loaded none):"
                                  << perdues;
                if (!revenu.empty())
                    ADD_FAILURE() << "the page shown again shows otherwise than it was left, after:" << revenu;
                EXPECT_EQ(remontre, montre) << "left: the page reopened on the saved module, right: the page saved";
                if (regle != sauve)
                    ADD_FAILURE() << "the opening's rules change the saved module: " << Differences(sauve, sauve, regle);
            }
        EXPECT_EQ(differents, 0) << differents << " of " << tirages << " draws differ";
    }

    void CompareModele(const TAPP_Dlg_Parametrage& w, const Modele& m)
    {
        CompareTirages(w, m, false);
        if (m.maitre)
            CompareTirages(w, m, true);
    }

    QWidget panneau_;
};

// ---- every model, with the shipped data ----

struct ChaqueModele : FramesContreRegles, ::testing::WithParamInterface<Modele> {};

TEST_P(ChaqueModele, FrameAloneLeavesWhatTheRulesAloneLeave)
{
    std::unique_ptr<TAPP_Dlg_Parametrage> w = OuvreEditeur();
    ASSERT_NE(w->Tonalites, nullptr);
    CompareModele(*w, GetParam());
}

INSTANTIATE_TEST_SUITE_P(FramesContreRegles, ChaqueModele, ::testing::ValuesIn(kModeles),
                         [](const ::testing::TestParamInfo<Modele>& i) { return std::string(i.param.nom); });

TEST_F(FramesContreRegles, NerithToneChoicesAreWhatTheFileHolds)
{
    std::unique_ptr<TAPP_Dlg_Parametrage> w = OuvreEditeur();
    ASSERT_NE(w->Tonalites, nullptr);
    CompareChoixNerith(*w, true);
    CompareChoixNerith(*w, false);
}

// A model whose frame the program registers but this test does not draw would go unchecked.
TEST_F(FramesContreRegles, EveryRegisteredFrameIsDrawn)
{
    for (TClasseModule classe : {TClasseModule::ModPui, TClasseModule::ModCde, TClasseModule::ModInt})
        for (int type = 0; type < 256; ++type) {
            if (FrameModule(classe, static_cast<unsigned char>(type)) == nullptr)
                continue;
            bool tire = false;
            for (const Modele& m : kModeles)
                tire = tire || (m.classe == classe && m.type == type);
            EXPECT_TRUE(tire) << "class " << static_cast<int>(classe) << " type " << type;
        }
    for (const Modele& m : kModeles)
        EXPECT_NE(FrameModule(m.classe, m.type), nullptr) << m.nom;
}

// ---- the data files the two sides read otherwise ----

// A tone library without the custom tone's entry, where two tones bear one name: the master
// keeps a custom tone by its Id alone, and a tone chosen by name is the first of that name.
TEST_F(FramesContreRegles, NerithWithAnotherToneLibrary)
{
    const QString chemin = Home(QStringLiteral("datas/Std_Tones.xml"));
    QFile::remove(chemin);
    EcritFichier(chemin,
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Standard_Tones>\n"
                 "  <Tonalite Name=\"Deux tons\" Id=\"01\">\n"
                 "    <Tonal_Step Num=\"00\" Signal=\"Type_1\" Traitement=\"Affectation\" Freq=\"01B8\" Timing=\"01F4\"/>\n"
                 "  </Tonalite>\n"
                 "  <Tonalite Name=\"Wail\" Id=\"03\">\n"
                 "    <Tonal_Step Num=\"00\" Signal=\"Type_2\" Traitement=\"Increment\" Freq=\"0640\" Timing=\"0FA0\"/>\n"
                 "  </Tonalite>\n"
                 "  <Tonalite Name=\"Deux tons\" Id=\"09\">\n"
                 "    <Tonal_Step Num=\"00\" Signal=\"Type_3\" Traitement=\"Decrement\" Freq=\"0258\" Timing=\"0100\"/>\n"
                 "    <Tonal_Step Num=\"01\" Signal=\"Type_1\" Traitement=\"Affectation\" Freq=\"0300\" Timing=\"0100\"/>\n"
                 "  </Tonalite>\n"
                 "</Standard_Tones>\n");
    TGestionSignXml sceau(nullptr);
    ASSERT_EQ(sceau.Lock_XML_KorvaneFile(chemin.toStdString()), 1);
    std::unique_ptr<TAPP_Dlg_Parametrage> w = OuvreEditeur();
    ASSERT_NE(w->Tonalites, nullptr);
    ASSERT_EQ(w->Tonalites->GetNbTonalites(), 3);
    ASSERT_EQ(w->Tonalites->GetTonaliteParId(NerithIdPersonnalisee), nullptr);
    CompareModele(*w, ModeleDeType(TypeNerith));
    CompareChoixNerith(*w, true);

    // The custom tone left for another, written by a page change, then chosen again: the
    // library cannot give it back, the slot's own load still can.
    Exemplaire x = Construit(ModeleDeType(TypeNerith), true, w->Parametres);
    auto* m = dynamic_cast<TModPui*>(x.module);
    ASSERT_NE(m, nullptr);
    m->GetSortie(8)->SetUsed();
    m->GetSortie(8)->SetMode(ModeCde);
    TTonalite* perso = m->AjouteTonaliteId(8, NerithIdPersonnalisee);
    ASSERT_NE(perso, nullptr);
    perso->AjouteSeqTonal(0, SignalType3, TraitDecrement, 0x1234, 0x0042);
    ReglesSeules(m, w->ContexteRegles());
    const Etat avant = EtatDe(m);
    const TFrameModule* f = FrameModule(TClasseModule::ModPui, TypeNerith);
    ASSERT_NE(f, nullptr);
    QWidget* frame = f->cree(&panneau_, m, Contexte(*w, x.config.get()));
    ASSERT_NE(frame, nullptr);
    auto* ton = frame->findChild<QComboBox*>(QStringLiteral("ComboTonal1Mode"));
    ASSERT_NE(ton, nullptr);
    for (const char* choix : {"Wail", "Personnalisée"}) {
        const int i = ton->findText(QString::fromUtf8(choix));
        ASSERT_GE(i, 0) << choix;
        ton->setCurrentIndex(i);
        emit ton->activated(i);
        CopieSeule(frame, m);
    }
    delete frame;
    EXPECT_EQ(EtatDe(m), avant);
    ASSERT_NE(m->GetTonalite(8), nullptr);
    ASSERT_NE(m->GetTonalite(8)->GetSeqTonal(0), nullptr);
    EXPECT_EQ(m->GetTonalite(8)->GetSeqTonal(0)->GetFreq(), 0x1234);
}

// Pad lists the page and the rules could read otherwise: a section without a name in the
// editor's language whose picture a listed section also names, a listed pad with an empty
// picture name, one with none; and no pad list at all.
TEST_F(FramesContreRegles, QuarnelWithOtherPadLists)
{
    const QString chemin = Home(QStringLiteral("Images/Touches/Pads.ini"));
    {
        SCOPED_TRACE("a pad list with unlisted and unnamed pads");
        QFile::remove(chemin);
        EcritFichier(chemin, "[PAD6_0]\r\nENGLISH=Arrows\r\nFILENAME=Pad6Fleches\r\n"
                             "[PAD6_1]\r\nFRENCH=Vide\r\nFILENAME=\r\n"
                             "[PAD6_2]\r\nFRENCH=Fleches\r\nFILENAME=Pad6Fleches\r\n"
                             "[PAD6_3]\r\nFRENCH=Travail\r\nFILENAME=Pad6Travail\r\n"
                             "[PAD10_0]\r\nFRENCH=Sans image\r\n"
                             "[PAD10_1]\r\nFRENCH=Chiffres\r\nFILENAME=Pad10Chiffres\r\n");
        TOriginCheck origine;
        ASSERT_TRUE(origine.Lock_KorvaneFile(chemin.toStdString()));
        std::unique_ptr<TAPP_Dlg_Parametrage> w = OuvreEditeur();
        const TContexteRegles regles = w->ContexteRegles();
        ASSERT_EQ(regles.pads6->fichiers, (std::vector<std::string>{"", "Pad6Fleches", "Pad6Travail"}));
        ASSERT_EQ(regles.pads10->fichiers, (std::vector<std::string>{"", "Pad10Chiffres"}));
        CompareModele(*w, ModeleDeType(TypeQuarnel));
    }
    {
        SCOPED_TRACE("no pad list");
        ASSERT_TRUE(QFile::remove(chemin));
        std::unique_ptr<TAPP_Dlg_Parametrage> w = OuvreEditeur();
        ASSERT_TRUE(w->ContexteRegles().pads6->fichiers.empty());
        CompareModele(*w, ModeleDeType(TypeQuarnel));
    }
}

} // namespace
