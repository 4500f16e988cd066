// What a module's page shows when the user saves is what the saved file holds. Some of a
// frame's controls move together (the lamps' day/night boxes, a two-pole row's alias, the
// case format and its wired inputs) and a slot may hold what the tone library cannot give
// back (a custom tone's own steps): edited through those, a page can hold a state that
// loading the saved module again would not rebuild, and the save must write that state,
// not the one a reload would make of it. Each row opens its file in the editor, edits the
// module's page as a user does, saves with every device image, and compares what the page
// showed just before the save with what the file read back holds.
#include "EditorSessions.h"

#include "ModelText.h"
#include "Pl_ReglesPuissance.h"
#include "Pl_generecfg.h"
#include "Pl_hexfile.h"

#include <QCheckBox>
#include <QRadioButton>

#include <span>

using namespace editortest;

namespace {

// The saved configuration, read back, and the folder of the device images the save wrote.
struct Sauvegarde {
    TConfig_Etendu& config;
    const TModPui& module;
    const TGestionParam& parametres;
    const TPl_BiblioTonalites& tonalites;
    QString dossier;
};

// One thing the page shows, as text: on the page just before the save (null when the
// module's page was never shown), and in what the save wrote.
struct Champ {
    std::string nom;
    std::function<std::string(QWidget* frame)> page;
    std::function<std::string(const Sauvegarde&)> fichier;
};

// An edit on the module's page, then a save. Without an edit the page is never shown.
struct Etape {
    const char* nom;
    std::function<void(QWidget* frame)> edition;
    std::vector<Champ> champs;
};

// A configuration, the module whose page is edited, its entries as the file holds them,
// and the steps of one session. A row may then reopen the file: the reopened page shows
// `rouvert` as the last page showed it and `rouvertVaut` as given, and a second save, with
// no edit, writes both as the reopened page shows them.
struct Cas {
    const char* id; // the row's test name
    const char* nom;
    std::vector<std::pair<int, int>> comptes;
    unsigned char maitre;
    unsigned char type;
    std::function<void(TModPui&)> prepare;
    std::vector<Etape> etapes;
    std::vector<Champ> rouvert = {};
    std::vector<std::pair<Champ, std::string>> rouvertVaut = {};
    // Interlocks added to the file before it is opened.
    std::function<void(Configuration&)> asservissements = nullptr;
};

const char* OuiNon(bool b) { return b ? "yes" : "no"; }

template <class W>
W* Controle(QWidget* frame, const QString& nom)
{
    auto* w = frame != nullptr ? frame->findChild<W*>(nom) : nullptr;
    EXPECT_NE(w, nullptr) << nom.toStdString();
    return w;
}

// A user's click on a box that is enabled and clear.
void Coche(QWidget* frame, const QString& nom)
{
    auto* b = Controle<QCheckBox>(frame, nom);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isEnabled()) << nom.toStdString();
    ASSERT_FALSE(b->isChecked()) << nom.toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
    ASSERT_TRUE(b->isChecked()) << nom.toStdString();
}

bool Cochee(QWidget* frame, const QString& nom)
{
    auto* b = Controle<QCheckBox>(frame, nom);
    return b != nullptr && b->isChecked();
}

QString BoiteJN(int ligne) { return QStringLiteral("ChkPow%1JN").arg(ligne); }

bool NonUtilisee(QWidget* frame, const char* combo)
{
    auto* c = Controle<QComboBox>(frame, QString::fromLatin1(combo));
    return c != nullptr && c->currentText() == TexteMode(PowerStageEdit::LigneNonUtilisee);
}

// Replaces the text of an alias as the user does: everything selected, the new text typed.
void TapeAlias(QWidget* frame, const char* nom, const QString& texte)
{
    auto* e = Controle<QLineEdit>(frame, QString::fromLatin1(nom));
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->isEnabled()) << nom;
    e->setFocus();
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    if (texte.isEmpty())
        QTest::keyClick(e, Qt::Key_Delete);
    else
        QTest::keyClicks(e, texte);
    ASSERT_EQ(e->text(), texte) << nom;
}

// ---- what the page shows, field by field ----

// The day/night box of output row `ligne`, which edits output `position`.
Champ JourNuit(int ligne, int position)
{
    return {"output " + std::to_string(position) + " day/night",
            [ligne](QWidget* f) { return std::string(OuiNon(Cochee(f, BoiteJN(ligne)))); },
            [position](const Sauvegarde& s) {
                const TSortie* o = s.module.GetSortie(static_cast<unsigned char>(position));
                return o == nullptr ? std::string("no output") : std::string(OuiNon(o->GetJN() == 1));
            }};
}

// The day/night boxes of every lamp row, from row `premiere` on.
std::vector<Champ> JourNuitLampes(int premiere, std::span<const int> positions)
{
    std::vector<Champ> c;
    int ligne = premiere;
    for (int p : positions)
        c.push_back(JourNuit(ligne++, p));
    return c;
}

// The outputs of the lamp rows, in row order.
constexpr int kLampesBrakka[] = {16, 17, 18, 19, 20, 21, 22, 23};
constexpr int kLampesVelgan[] = {16, 17, 18, 19, 20, 21, 22, 23, 26, 27, 28, 29, 30, 31};

// The label a logical input takes from the alias of its row: a two-pole row marks each side.
Champ EtiquetteEntree(const char* alias, const char* fin, int position)
{
    return {"logical input " + std::to_string(position) + " label",
            [alias, fin](QWidget* f) {
                auto* e = Controle<QLineEdit>(f, QString::fromLatin1(alias));
                return e == nullptr ? std::string() : (e->text() + QString::fromLatin1(fin)).toStdString();
            },
            [position](const Sauvegarde& s) {
                const TEntreeLogique* e = s.module.GetEntLog(static_cast<unsigned char>(position));
                return e == nullptr ? std::string("no input") : DepuisModele(e->GetUserLabel()).toStdString();
            }};
}

Champ EntreeUtilisee(const char* combo, int position)
{
    return {"logical input " + std::to_string(position) + " used",
            [combo](QWidget* f) { return std::string(OuiNon(!NonUtilisee(f, combo))); },
            [position](const Sauvegarde& s) {
                const TEntreeLogique* e = s.module.GetEntLog(static_cast<unsigned char>(position));
                return e == nullptr ? std::string("no input") : std::string(OuiNon(e->GetUsed() == 1));
            }};
}

Champ FormatBoitier()
{
    return {"case format",
            [](QWidget* f) {
                auto* resine = Controle<QRadioButton>(f, QStringLiteral("RdBtn_TypeResine"));
                auto* profile = Controle<QRadioButton>(f, QStringLiteral("RdBtn_TypeProfile"));
                if (resine == nullptr || profile == nullptr || resine->isChecked() == profile->isChecked())
                    return std::string("neither");
                return std::string(resine->isChecked() ? "resin" : "profile");
            },
            [](const Sauvegarde& s) {
                const int hw = s.module.GetTypeHW();
                return std::string(hw == 1 ? "resin" : hw == 0 ? "profile" : "Type_HW " + std::to_string(hw));
            }};
}

// The custom tone of the Nerith rows: its id and its own steps, frequency/time each, which
// the tone library's entry under the same id does not share.
constexpr int kPersoFreq[] = {1234, 4321};
constexpr int kPersoTemps[] = {77, 88};
const std::string kPerso = "FF 1234/77 4321/88";

std::string Etapes(const TTonalite* t)
{
    if (t == nullptr)
        return "no tone";
    char id[4];
    std::snprintf(id, sizeof id, "%02X", t->GetId());
    std::string r = id;
    for (int k = 0; k < TTonalite::MaxEtapes; ++k)
        if (const TSeqTonal* e = t->GetSeqTonal(static_cast<unsigned char>(k)))
            r += " " + std::to_string(e->GetFreq()) + "/" + std::to_string(e->GetTiming());
    return r;
}

// What the page says of slot 1 holding the custom tone: its own steps, which it never shows
// but keeps. Without the page, the file it was opened from says so.
std::string PersoSurLaPage(QWidget* f)
{
    if (f == nullptr)
        return kPerso;
    auto* c = Controle<QComboBox>(f, QStringLiteral("ComboTonal1Mode"));
    if (c == nullptr || c->currentText() != QStringLiteral("Personnalisée"))
        return "slot 1 shows " + (c == nullptr ? std::string("nothing") : c->currentText().toStdString());
    return kPerso;
}

// The steps of the master's first tone in its device image: one record a step (kind, time
// and frequency, high byte first), the last one marked in its kind.
std::string EtapesImage(const Sauvegarde& s)
{
    const QString prefixe = QLatin1Char('[') + DepuisModele(s.module.GetGenericName()) + QStringLiteral("] - ");
    QStringList images;
    for (const QString& f : QDir(s.dossier).entryList({QStringLiteral("*.cfg")}, QDir::Files))
        if (f.startsWith(prefixe))
            images << f;
    if (images.size() != 1)
        return std::to_string(images.size()) + " device images named " + prefixe.toStdString();
    TPL_HexFile hex;
    if (hex.ChargeFichier((s.dossier + QLatin1Char('/') + images[0]).toStdString()) != 0)
        return "unreadable device image";
    const TParamOrb* zone = s.parametres.GetParamOrb("APP_TONALITE_STATE");
    if (zone == nullptr)
        return "no tone zone in the map";
    const auto& image = hex.ImageProgramme;
    std::string r = "FF";
    for (int k = 0; k < GenereCfg::NbEtapesTon; ++k) {
        const int a = zone->GetAdresse() + GenereCfg::TailleEtapeTon * k;
        if (a + 4 >= TPL_HexFile::Taille || image[a] == zone->GetDefaut())
            break;
        r += " " + std::to_string(image[a + 3] << 8 | image[a + 4]) + "/" + std::to_string(image[a + 1] << 8 | image[a + 2]);
        if ((image[a] & 16) != 0)
            break;
    }
    return r;
}

std::vector<Champ> TonPerso()
{
    return {{"slot 1 tone (output 8)", PersoSurLaPage, [](const Sauvegarde& s) { return Etapes(s.module.GetTonalite(8)); }},
            {"slot 1 tone in the device image", PersoSurLaPage, EtapesImage}};
}

// A library tone chosen in slot k, by name.
Champ TonBibliotheque(int slot, int sortie)
{
    return {"slot " + std::to_string(slot) + " tone (output " + std::to_string(sortie) + ")",
            [slot](QWidget* f) {
                auto* c = Controle<QComboBox>(f, QStringLiteral("ComboTonal%1Mode").arg(slot));
                return c == nullptr ? std::string() : c->currentText().toStdString();
            },
            [sortie](const Sauvegarde& s) {
                const TTonalite* t = s.module.GetTonalite(static_cast<unsigned char>(sortie));
                const TTonalite* lib = t != nullptr ? s.tonalites.GetTonaliteParId(t->GetId()) : nullptr;
                return lib == nullptr ? Etapes(t) : DepuisModele(lib->GetNom()).toStdString();
            }};
}

// The steps the tone library gives the tone a slot shows by name; a slot that shows the
// custom tone over another tone, or over none, takes the library's entry as any other.
Champ EtapesBibliotheque(int slot, int sortie)
{
    return {"slot " + std::to_string(slot) + " steps (output " + std::to_string(sortie) + ")",
            [slot](QWidget* f) {
                auto* c = Controle<QComboBox>(f, QStringLiteral("ComboTonal%1Mode").arg(slot));
                if (c == nullptr || c->currentIndex() < 0)
                    return std::string("no choice");
                TPl_BiblioTonalites bibliotheque;
                if (!bibliotheque.ChargeBibliotheque(ProgramPath("datas\\Std_Tones.xml")))
                    return std::string("no library");
                return Etapes(bibliotheque.GetTonaliteParNom(VersModele(c->currentText())));
            },
            [sortie](const Sauvegarde& s) { return Etapes(s.module.GetTonalite(static_cast<unsigned char>(sortie))); }};
}

TAPP_Dlg_Parametrage* EditeurDe(QWidget* frame)
{
    auto* w = frame != nullptr ? dynamic_cast<TAPP_Dlg_Parametrage*>(frame->window()) : nullptr;
    EXPECT_NE(w, nullptr);
    return w;
}

// Leaves the power page for the interlock page and comes back: the page copies itself back.
void ChangePage(QWidget* frame)
{
    TAPP_Dlg_Parametrage* w = EditeurDe(frame);
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->BtnParaAsserv, Qt::LeftButton);
    ASSERT_FALSE(frame->isVisible());
    QTest::mouseClick(w->BtnParaModPui, Qt::LeftButton);
    ASSERT_TRUE(frame->isVisible());
}

// Interlock `n`'s output 0, bound on the interlock page as the user binds it.
QString LiaisonTexte(int module, int position)
{
    return module == 255 ? QStringLiteral("unbound") : QStringLiteral("module %1 output %2").arg(module).arg(position);
}

// The module and output item `index` of interlock `n`'s output 0 choice stands for.
std::pair<int, int> ElementMontre(TAPP_Dlg_Parametrage& w, int n, int index)
{
    Component proprio;
    TListe choix(&proprio, "Choix");
    TListe::RemplitListeChoix(w.Listes->GetListeParId(w.Config->GetAsservissement(n)->GetAssInOut(0, 0)->GetIdListe()),
                              w.Config, &choix, "-");
    const TElement* e = choix.GetElement(index);
    return e == nullptr ? std::pair{255, 255} : std::pair<int, int>{e->GetIdModule(), e->GetPosition()};
}

QComboBox* SortieAsservissement(TAPP_Dlg_Parametrage& w, int n)
{
    QTest::mouseClick(w.BtnParaAsserv, Qt::LeftButton);
    while (w.PageAsserv.index < n && w.BtnAsserSuivant->isEnabled())
        QTest::mouseClick(w.BtnAsserSuivant, Qt::LeftButton);
    QWidget* page = w.PageAsserv.places[w.PageAsserv.index].frame;
    auto* c = page != nullptr ? page->findChild<QComboBox*>(QStringLiteral("COMBO_O_0")) : nullptr;
    EXPECT_NE(c, nullptr);
    return c;
}

void LieSortie(QWidget* frame, int n, int module, int position)
{
    TAPP_Dlg_Parametrage* w = EditeurDe(frame);
    ASSERT_NE(w, nullptr);
    QComboBox* c = SortieAsservissement(*w, n);
    ASSERT_NE(c, nullptr);
    int trouve = -1;
    for (int i = 0; i < c->count() && trouve < 0; ++i) {
        if (ElementMontre(*w, n, i) == std::pair{module, position})
            trouve = i;
    }
    ASSERT_GE(trouve, 0) << "the interlock page offers no " << LiaisonTexte(module, position).toStdString();
    c->setCurrentIndex(trouve);
    emit c->activated(trouve);
    QTest::mouseClick(w->BtnParaModPui, Qt::LeftButton);
    ASSERT_TRUE(frame->isVisible());
}

// What interlock `n`'s output 0 is bound to, on its page and in the file.
Champ LiaisonSortie(int n)
{
    return {"interlock " + std::to_string(n) + " output",
            [n](QWidget* f) {
                TAPP_Dlg_Parametrage* w = EditeurDe(f);
                QComboBox* c = w != nullptr ? SortieAsservissement(*w, n) : nullptr;
                if (c == nullptr)
                    return std::string("no page");
                const auto [module, position] = ElementMontre(*w, n, c->currentIndex());
                QTest::mouseClick(w->BtnParaModPui, Qt::LeftButton);
                return LiaisonTexte(module, position).toStdString();
            },
            [n](const Sauvegarde& s) {
                const TPl_Asservissement* a = s.config.GetAsservissement(n);
                if (a == nullptr)
                    return std::string("no interlock");
                return LiaisonTexte(a->GetAssInOut(0, 0)->GetModule(), a->GetAssInOut(0, 0)->GetPosition()).toStdString();
            }};
}

Champ NiveauNuit(int slot)
{
    return {"slot " + std::to_string(slot) + " night level",
            [slot](QWidget* f) {
                auto* c = Controle<QComboBox>(f, QStringLiteral("ComboTonal%1Nuit").arg(slot));
                return c == nullptr ? std::string() : c->currentText().toStdString();
            },
            [slot](const Sauvegarde& s) {
                unsigned char jour = 0, nuit = 0;
                if (!s.module.GetTonesLevel(slot, jour, nuit))
                    return std::string("no levels");
                const int i = NerithChercheCode(nuit, NerithPuissances, 11);
                return i < 11 ? std::string(NerithPuissances[i].texte) : "code " + std::to_string(nuit);
            }};
}

template <class... V>
std::vector<Champ> Champs(V... v)
{
    std::vector<Champ> r;
    (r.insert(r.end(), v.begin(), v.end()), ...);
    return r;
}

// ---- the modules as their files hold them ----

void SortieLampe(TModPui& m, int position, unsigned char mode)
{
    TSortie* o = m.GetSortie(static_cast<unsigned char>(position));
    ASSERT_NE(o, nullptr) << position;
    o->ClrJN();
    if (mode == 0) {
        o->ClrUsed();
        o->SetMode(ModePerm);
        return;
    }
    o->SetUsed();
    o->SetMode(mode);
}

// Every lamp not used but those given.
void Lampes(TModPui& m, std::span<const int> toutes, std::initializer_list<std::pair<int, unsigned char>> utilisees)
{
    for (int p : toutes)
        SortieLampe(m, p, 0);
    for (auto [p, mode] : utilisees)
        SortieLampe(m, p, mode);
}

void PaireEntrees(TModPui& m, int moins, int plus, const std::string& alias)
{
    for (auto [p, fin] : {std::pair{moins, " (-)"}, std::pair{plus, " (+)"}}) {
        TEntreeLogique* e = m.GetEntLog(static_cast<unsigned char>(p));
        ASSERT_NE(e, nullptr) << p;
        e->SetUsed();
        e->SetUserLabel(alias + fin);
    }
}

// A Nerith master whose slot 1 plays the custom tone with steps of its own.
void NerithTonPerso(TModPui& m)
{
    m.SetTonesLevel(1, 28, 5);
    TSortie* s8 = m.GetSortie(8);
    ASSERT_NE(s8, nullptr);
    s8->SetUsed();
    s8->SetMode(ModeCde);
    if (TTonalite* t = m.GetTonalite(8))
        m.DeleteChild(t);
    TTonalite* perso = m.AjouteTonaliteId(8, NerithIdPersonnalisee);
    ASSERT_NE(perso, nullptr);
    for (int k = 0; k < 2; ++k)
        ASSERT_NE(perso->AjouteSeqTonal(static_cast<unsigned char>(k), SignalType2, TraitIncrement, kPersoFreq[k],
                                        kPersoTemps[k]),
                  nullptr);
}

// A Nerith master whose slots play the library's tones named, slot by slot; the slots after
// them are not used.
void NerithTonsBibliotheque(TModPui& m, std::initializer_list<const char*> noms)
{
    TPl_BiblioTonalites bibliotheque;
    ASSERT_TRUE(bibliotheque.ChargeBibliotheque(ProgramPath("datas\\Std_Tones.xml")));
    auto nom = noms.begin();
    for (int k = 0; k < 3; ++k) {
        const unsigned char sortie = NerithSortieSlot[k];
        m.SetTonesLevel(k + 1, 28, 5);
        TSortie* o = m.GetSortie(sortie);
        ASSERT_NE(o, nullptr);
        if (TTonalite* t = m.GetTonalite(sortie))
            m.DeleteChild(t);
        if (nom == noms.end()) {
            o->ClrUsed();
            o->SetMode(ModePerm);
            continue;
        }
        const TTonalite* lib = bibliotheque.GetTonaliteParNom(VersModele(QString::fromUtf8(*nom++)));
        ASSERT_NE(lib, nullptr);
        TTonalite* t = m.AjouteTonalite(sortie);
        ASSERT_NE(t, nullptr);
        t->Copie(lib);
        t->SetPosition(sortie);
        o->SetUsed();
        o->SetMode(ModeCde);
    }
}

// The tones of the three slots, by name, and whether their outputs are used.
std::vector<Champ> TonsDesSlots()
{
    std::vector<Champ> c;
    for (int k = 0; k < 3; ++k) {
        const int sortie = NerithSortieSlot[k];
        const Champ ton = TonBibliotheque(k + 1, sortie);
        c.push_back({ton.nom,
                     [ton](QWidget* f) {
                         const std::string montre = ton.page(f);
                         return montre == TexteMode(PowerStageEdit::LigneNonUtilisee).toStdString() ? "no tone" : montre;
                     },
                     ton.fichier});
        c.push_back({"output " + std::to_string(sortie) + " used",
                     [k](QWidget* f) {
                         return std::string(OuiNon(!NonUtilisee(f, QStringLiteral("ComboTonal%1Mode").arg(k + 1).toLatin1().constData())));
                     },
                     [sortie](const Sauvegarde& s) {
                         const TSortie* o = s.module.GetSortie(static_cast<unsigned char>(sortie));
                         return o == nullptr ? std::string("no output")
                                             : std::string(OuiNon(o->GetUsed() == 1 && o->GetMode() == ModeCde));
                     }});
    }
    return c;
}

// ---- the table ----

const std::vector<Cas>& Table()
{
    static const std::vector<Cas> cas = {
        // A commanded lamp is outside the scrolling lamps' coupling, yet its tick carries
        // them: a load of the saved module would take its tick off, and theirs with it.
        {"BrakkaCommandedLampTickedWhileAnotherScrolls",
         "Brakka master: a commanded lamp's day/night box ticked while another lamp scrolls",
         {{NbMod_Brakka, 1}},
         TypeBrakka,
         TypeBrakka,
         [](TModPui& m) { Lampes(m, kLampesBrakka, {{16, ModeDef}, {17, ModeCde}}); },
         {{"row 6's box ticked: the scrolling row 5 takes the tick",
           [](QWidget* f) {
               Coche(f, BoiteJN(6));
               EXPECT_TRUE(Cochee(f, BoiteJN(5)));
           },
           JourNuitLampes(5, kLampesBrakka)},
          // Leaving the scrolling mode clears row 5's box and the shared flag with it; the
          // commanded row keeps its own tick until its own mode changes.
          {"then row 5 set to command",
           [](QWidget* f) {
               Choisit(f, "ComboPow5Mode", TexteMode(PowerStageEdit::LigneModeCommande));
               EXPECT_FALSE(Cochee(f, BoiteJN(5)));
               EXPECT_TRUE(Cochee(f, BoiteJN(6)));
           },
           JourNuitLampes(5, kLampesBrakka)}}},

        // Every lamp in use shares the Velgan's flag, which a load rebuilds from any of
        // them: these pages come back as they were, and the rows keep it so.
        {"VelganLampPutInUseAfterATick",
         "Velgan master: a lamp put in use after a lamp's day/night box was ticked",
         {{NbMod_Velgan, 1}},
         TypeVelgan,
         TypeVelgan,
         [](TModPui& m) { Lampes(m, kLampesVelgan, {{16, ModeCde}}); },
         {{"row 9's box ticked, row 10 put in use",
           [](QWidget* f) {
               Coche(f, BoiteJN(9));
               Choisit(f, "ComboPow10Mode", TexteMode(PowerStageEdit::LigneModeCommande));
               EXPECT_TRUE(Cochee(f, BoiteJN(10)));
           },
           JourNuitLampes(9, kLampesVelgan)}}},

        {"VelganLampTakenOutOfUseWhileTicked",
         "Velgan master: a lamp taken out of use while the lamps' day/night boxes are ticked",
         {{NbMod_Velgan, 1}},
         TypeVelgan,
         TypeVelgan,
         [](TModPui& m) { Lampes(m, kLampesVelgan, {{16, ModeCde}, {17, ModeCde}, {26, ModeDef}}); },
         {{"row 9's box ticked, row 10 taken out of use",
           [](QWidget* f) {
               Coche(f, BoiteJN(9));
               EXPECT_TRUE(Cochee(f, BoiteJN(10)));
               EXPECT_TRUE(Cochee(f, BoiteJN(17)));
               Choisit(f, "ComboPow10Mode", TexteMode(PowerStageEdit::LigneNonUtilisee));
               EXPECT_FALSE(Cochee(f, BoiteJN(10)));
               EXPECT_TRUE(Cochee(f, BoiteJN(9)));
               EXPECT_TRUE(Cochee(f, BoiteJN(17)));
           },
           JourNuitLampes(9, kLampesVelgan)},
          {"then row 11 put in use",
           [](QWidget* f) {
               Choisit(f, "ComboPow11Mode", TexteMode(PowerStageEdit::LigneModeCommande));
               EXPECT_TRUE(Cochee(f, BoiteJN(11)));
           },
           JourNuitLampes(9, kLampesVelgan)}}},

        // The library holds an entry under the custom tone's id, with other steps.
        {"NerithCustomToneAnotherSlotEdited",
         "Nerith master with the custom tone in slot 1: another slot edited",
         {{NbMod_Nerith, 1}},
         TypeNerith,
         TypeNerith,
         NerithTonPerso,
         {{"slot 2's tone chosen",
           [](QWidget* f) { Choisit(f, "ComboTonal2Mode", QStringLiteral("Deux tons")); },
           Champs(TonPerso(), std::vector<Champ>{TonBibliotheque(2, 9)})},
          {"then slot 2's night level",
           [](QWidget* f) { Choisit(f, "ComboTonal2Nuit", QStringLiteral("50%")); },
           Champs(TonPerso(), std::vector<Champ>{TonBibliotheque(2, 9), NiveauNuit(2)})}}},

        {"NerithCustomToneNoPageShown",
         "Nerith master with the custom tone in slot 1: saved with no page shown",
         // The keypad's page opens first: the Nerith's frame is never built.
         {{NbMod_Nerith, 1}, {NbMod_Morwen, 1}, {NbMod_Kesta, 1}},
         TypeNerith,
         TypeNerith,
         NerithTonPerso,
         {{"nothing shown", nullptr, TonPerso()}}},

        // "Personnalisée" chosen where the module holds no custom tone: the library's
        // custom entry is the slot's tone, steps and all, as any tone chosen by name.
        {"NerithCustomChosenOnAnUnusedSlot",
         "Nerith master: the custom tone chosen on a slot that was not used",
         {{NbMod_Nerith, 1}},
         TypeNerith,
         TypeNerith,
         [](TModPui& m) { NerithTonsBibliotheque(m, {"Deux tons", "Yelp"}); },
         {{"slot 3's tone chosen",
           [](QWidget* f) { Choisit(f, "ComboTonal3Mode", QStringLiteral("Personnalisée")); },
           Champs(TonsDesSlots(), std::vector<Champ>{EtapesBibliotheque(3, 10)})}},
         Champs(TonsDesSlots(), std::vector<Champ>{EtapesBibliotheque(3, 10)})},

        {"NerithCustomChosenOverALibraryTone",
         "Nerith master: the custom tone chosen on a slot playing a library tone",
         {{NbMod_Nerith, 1}},
         TypeNerith,
         TypeNerith,
         [](TModPui& m) { NerithTonsBibliotheque(m, {"Deux tons", "Yelp"}); },
         {{"slot 2's tone chosen",
           [](QWidget* f) { Choisit(f, "ComboTonal2Mode", QStringLiteral("Personnalisée")); },
           Champs(TonsDesSlots(), std::vector<Champ>{EtapesBibliotheque(2, 9)})}},
         Champs(TonsDesSlots(), std::vector<Champ>{EtapesBibliotheque(2, 9)})},

        // The page change writes "Deux tons" in place of the custom tone: coming back to
        // the custom tone brings back its own steps, which nothing else could give back.
        {"NerithCustomToneLeftAcrossAPageChangeAndChosenAgain",
         "Nerith master with the custom tone in slot 1: another tone, a page change, the custom tone again",
         {{NbMod_Nerith, 1}},
         TypeNerith,
         TypeNerith,
         NerithTonPerso,
         {{"slot 1 to \"Deux tons\", the page changed, slot 1 back to the custom tone",
           [](QWidget* f) {
               Choisit(f, "ComboTonal1Mode", QStringLiteral("Deux tons"));
               ChangePage(f);
               Choisit(f, "ComboTonal1Mode", QStringLiteral("Personnalisée"));
           },
           TonPerso()}},
         TonPerso()},

        // With no page change between, the module still holds its own custom tone.
        {"NerithCustomToneLeftAndChosenAgainOnThePage",
         "Nerith master with the custom tone in slot 1: another tone, then the custom tone again",
         {{NbMod_Nerith, 1}},
         TypeNerith,
         TypeNerith,
         NerithTonPerso,
         {{"slot 1 to \"Deux tons\" and back",
           [](QWidget* f) {
               Choisit(f, "ComboTonal1Mode", QStringLiteral("Deux tons"));
               Choisit(f, "ComboTonal1Mode", QStringLiteral("Personnalisée"));
           },
           TonPerso()}},
         TonPerso()},

        // The slot chain holds on the saved file: slot 1 must still be set when the file is
        // reopened, or slot 2 and the interlock bound to its output would go with it.
        {"NerithCustomToneAboveASlotAnInterlockIsBoundTo",
         "Nerith master: the custom tone in slot 1, a tone in slot 2, an interlock bound to slot 2's output",
         {{NbMod_Nerith, 1}},
         TypeNerith,
         TypeNerith,
         [](TModPui& m) { NerithTonsBibliotheque(m, {}); },
         {{"slots 1 and 2 chosen, the interlock bound to output 9",
           [](QWidget* f) {
               Choisit(f, "ComboTonal1Mode", QStringLiteral("Personnalisée"));
               Choisit(f, "ComboTonal2Mode", QStringLiteral("Yelp"));
               LieSortie(f, 0, 0, 9);
           },
           Champs(TonsDesSlots(), std::vector<Champ>{LiaisonSortie(0)})}},
         Champs(TonsDesSlots(), std::vector<Champ>{LiaisonSortie(0)}),
         {},
         [](Configuration& c) { c.Ajoute(0x0101, "Sirène"); }},

        // The commanded lamp's tick carried the scrolling lamps': reopened, they keep it,
        // and the commanded lamp's own box comes back clear.
        {"BrakkaScrollingLampsKeepACommandedLampsTick",
         "Brakka master: a commanded lamp's day/night box ticked while three lamps scroll, then reopened",
         {{NbMod_Brakka, 1}},
         TypeBrakka,
         TypeBrakka,
         [](TModPui& m) { Lampes(m, kLampesBrakka, {{17, ModeDef}, {19, ModeDef}, {21, ModeDef}, {22, ModeCde}}); },
         {{"row 11's box ticked",
           [](QWidget* f) {
               Coche(f, BoiteJN(11));
               for (int ligne : {6, 8, 10})
                   EXPECT_TRUE(Cochee(f, BoiteJN(ligne))) << ligne;
           },
           JourNuitLampes(5, kLampesBrakka)}},
         {JourNuit(6, 17), JourNuit(8, 19), JourNuit(10, 21)},
         {{JourNuit(11, 22), "no"}, {JourNuit(5, 16), "no"}}},

        {"MorwenTwoPoleAlias",
         "Morwen master: the two-pole input row's alias typed",
         {{NbMod_Morwen, 1}},
         TypeMorwen,
         TypeMorwen,
         [](TModPui& m) {
             PaireEntrees(m, 1, 2, "Pompe");
             // The analog input on the same pin stays free, or the row would be locked.
             m.GetEntAnalog(1)->ClrUsed();
         },
         {{"a new alias",
           [](QWidget* f) { TapeAlias(f, "AliasEntLog2", QStringLiteral("Vanne 3")); },
           {EtiquetteEntree("AliasEntLog2", " (-)", 1), EtiquetteEntree("AliasEntLog2", " (+)", 2)}},
          {"then the alias emptied",
           [](QWidget* f) { TapeAlias(f, "AliasEntLog2", QString()); },
           {EtiquetteEntree("AliasEntLog2", " (-)", 1), EtiquetteEntree("AliasEntLog2", " (+)", 2)}}}},

        {"TessalTwoPoleAlias",
         "Tessal: a two-pole input row's alias typed",
         {{NbMod_Morwen, 1}, {NbMod_Tessal, 1}},
         TypeMorwen,
         TypeTessal,
         [](TModPui& m) { PaireEntrees(m, 0, 1, "Porte"); },
         {{"a new alias",
           [](QWidget* f) { TapeAlias(f, "AliasEntLog1", QStringLiteral("Hayon")); },
           {EtiquetteEntree("AliasEntLog1", " (-)", 0), EtiquetteEntree("AliasEntLog1", " (+)", 1)}}}},

        {"NerithCaseFormatToggled",
         "Nerith: the case format toggled",
         {{NbMod_Morwen, 1}, {NbMod_Nerith, 1}},
         TypeMorwen,
         TypeNerith,
         [](TModPui& m) {
             m.SetTypeHW(0);
             m.SetTonesLevel(1, 28, 5);
             PaireEntrees(m, 0, 1, "Klaxon");
             m.GetEntLog(2)->SetUsed();
             m.GetEntLog(2)->SetUserLabel("Porte");
         },
         {{"to resin",
           [](QWidget* f) {
               auto* r = Controle<QRadioButton>(f, QStringLiteral("RdBtn_TypeResine"));
               ASSERT_NE(r, nullptr);
               QTest::mouseClick(r, Qt::LeftButton);
               ASSERT_TRUE(r->isChecked());
               EXPECT_TRUE(NonUtilisee(f, "ComboEnt1Mode"));
               EXPECT_TRUE(NonUtilisee(f, "ComboEnt2Mode"));
           },
           {FormatBoitier(), EntreeUtilisee("ComboEnt1Mode", 0), EntreeUtilisee("ComboEnt1Mode", 1),
            EntreeUtilisee("ComboEnt2Mode", 2)}},
          {"back to profile",
           [](QWidget* f) {
               auto* p = Controle<QRadioButton>(f, QStringLiteral("RdBtn_TypeProfile"));
               ASSERT_NE(p, nullptr);
               QTest::mouseClick(p, Qt::LeftButton);
               ASSERT_TRUE(p->isChecked());
               // The wires are back, but what they bring is not: the rows stay as they were.
               EXPECT_TRUE(NonUtilisee(f, "ComboEnt1Mode"));
               EXPECT_TRUE(NonUtilisee(f, "ComboEnt2Mode"));
           },
           {FormatBoitier(), EntreeUtilisee("ComboEnt1Mode", 0), EntreeUtilisee("ComboEnt1Mode", 1),
            EntreeUtilisee("ComboEnt2Mode", 2)}}}},
    };
    return cas;
}

struct EditionsEnregistrees : Sessions, ::testing::WithParamInterface<std::size_t> {
    TPl_BiblioTonalites tonalites;

    void SetUp() override
    {
        Sessions::SetUp();
        ASSERT_TRUE(tonalites.ChargeBibliotheque(ProgramPath("datas\\Std_Tones.xml")));
    }

    // Saves with the save button, every device image written beside the file.
    void Enregistre(TAPP_Dlg_Parametrage& w, const QString& dossier)
    {
        for (const QString& f : QDir(dossier).entryList({QStringLiteral("*.cfg")}, QDir::Files))
            QFile::remove(dossier + QLatin1Char('/') + f);
        PiloteModal pilote({FermeExport([](TAPP_Dlg_ExportConfig& d) {
            QTest::mouseClick(d.BtnCreateFiles, Qt::LeftButton);
            EXPECT_TRUE(d.FichiersCrees);
        })});
        prompt.answers.clear();
        QTest::mouseClick(w.BtnSave, Qt::LeftButton);
        EXPECT_EQ(pilote.Faits(), 1u);
        EXPECT_FALSE(w.SauvegardeEchec);
    }

    void Joue(const Cas& cas)
    {
        SCOPED_TRACE(cas.nom);
        const QString dossier = Travail(QStringLiteral("session"));
        QDir().mkpath(dossier);
        const QString qcf = dossier + QStringLiteral("/truck.qcf");
        std::string nomModule;
        {
            Configuration c(cas.comptes, cas.maitre);
            TModPui* m = ModuleDeType(*c.config, cas.type);
            ASSERT_NE(m, nullptr);
            ASSERT_NO_FATAL_FAILURE(cas.prepare(*m));
            nomModule = m->Name();
            if (cas.asservissements)
                cas.asservissements(c);
            c.Sauve(qcf);
        }

        TAPP_Dlg_Parametrage w;
        Ouvre(w, qcf);
        w.show();
        const int place = Place(w, nomModule);
        ASSERT_GE(place, 0) << nomModule;

        std::vector<std::string> dernier; // what the last page showed of `rouvert`
        for (const Etape& e : cas.etapes) {
            SCOPED_TRACE(e.nom);
            QWidget* frame = nullptr;
            if (e.edition) {
                frame = MontrePuissance(w, place);
                ASSERT_NE(frame, nullptr);
                ASSERT_NO_FATAL_FAILURE(e.edition(frame));
            } else {
                EXPECT_EQ(w.PagePuissance.places[place].frame, nullptr) << "the module's page was built";
            }
            const std::vector<std::string> montre = Page(e.champs, frame);
            dernier = Page(cas.rouvert, frame);
            Enregistre(w, dossier);
            EXPECT_EQ(Fichier(e.champs, qcf, nomModule, dossier), montre) << "left: the saved file, right: the page";
        }
        prompt.answers = {PromptAnswer::No};
        w.close();
        if (cas.rouvert.empty() && cas.rouvertVaut.empty())
            return;

        SCOPED_TRACE("reopened");
        TAPP_Dlg_Parametrage r;
        Ouvre(r, qcf);
        r.show();
        QWidget* frame = MontrePuissance(r, Place(r, nomModule));
        ASSERT_NE(frame, nullptr);
        std::vector<Champ> champs = cas.rouvert;
        std::vector<std::string> attendu = dernier;
        for (const auto& [c, valeur] : cas.rouvertVaut) {
            champs.push_back(c);
            attendu.push_back(c.nom + ": " + valeur);
        }
        const std::vector<std::string> montre = Page(champs, frame);
        EXPECT_EQ(montre, attendu) << "left: the reopened page, right: the page saved before";
        Enregistre(r, dossier);
        EXPECT_EQ(Fichier(champs, qcf, nomModule, dossier), montre)
            << "left: the file saved again, right: the reopened page";
        prompt.answers = {PromptAnswer::No};
        r.close();
    }

    static int Place(const TAPP_Dlg_Parametrage& w, const std::string& nomModule)
    {
        for (int i = 0; i < w.PagePuissance.count; ++i)
            if (w.PagePuissance.places[i].nomComposant == nomModule)
                return i;
        return -1;
    }

    static std::vector<std::string> Page(const std::vector<Champ>& champs, QWidget* frame)
    {
        std::vector<std::string> r;
        for (const Champ& c : champs)
            r.push_back(c.nom + ": " + c.page(frame));
        return r;
    }

    std::vector<std::string> Fichier(const std::vector<Champ>& champs, const QString& qcf, const std::string& nomModule,
                                     const QString& dossier)
    {
        std::unique_ptr<TConfig_Etendu> relu = Relit(qcf);
        const TModPui* m = relu->ArchiHard->GetModPui(nomModule);
        EXPECT_NE(m, nullptr);
        if (m == nullptr)
            return {};
        const Sauvegarde s{*relu, *m, *relecture_.back(), tonalites, dossier};
        std::vector<std::string> r;
        for (const Champ& c : champs)
            r.push_back(c.nom + ": " + c.fichier(s));
        return r;
    }
};

} // namespace

TEST_P(EditionsEnregistrees, WhatThePageShowsIsWhatTheSavedFileHolds)
{
    Joue(Table()[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(Couplages, EditionsEnregistrees, ::testing::Range<std::size_t>(0, Table().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& i) { return std::string(Table()[i.param].id); });
