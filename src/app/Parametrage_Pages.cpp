// The pages of module frames: one frame per module, built by the frame registered for the
// module's class and type code.
#include "TAPP_Dlg_Parametrage.h"

#include "ModelText.h"

#include "App_dlg_asservgenerique.h"
#include "Pl_gestionpads.h"
#include "Pl_Asservissement.h"
#include "Pl_Config.h"

#include <QLabel>
#include <QToolButton>

#include <utility>
#include <vector>

namespace {

// Reads the generic and user names from whichever module class the component belongs to: power,
// then command, then interface. The user name falls back to the generic name when the module has
// none, so the page label never shows a blank user name.
void NomsModule(const Component* module, QString& generique, QString& utilisateur)
{
    std::string gen, user;
    if (auto* p = dynamic_cast<const TModPui*>(module)) {
        gen = p->GetGenericName();
        user = p->GetUserName();
    } else if (auto* c = dynamic_cast<const TModCde*>(module)) {
        gen = c->GetGenericName();
        user = c->GetUserName();
    } else if (auto* i = dynamic_cast<const TModInt*>(module)) {
        gen = i->GetGenericName();
        user = i->GetUserName();
    }
    generique = DepuisModele(gen);
    utilisateur = user.empty() ? generique : DepuisModele(user);
}

} // namespace

// Gathers what a frame's creator needs. The four key-picture pointers point at this window's own
// lists, so they stay valid only while the window lives.
TContexteFrames TAPP_Dlg_Parametrage::Contexte() const
{
    TContexteFrames c;
    c.langue = Langue;
    c.config = Config;
    c.listes = Listes;
    c.parametres = Parametres;
    c.tonalites = Tonalites;
    c.touchesRondes = &LstTouchesRondes;
    c.nomsRondes = &NomsTouchesRondes;
    c.touchesCarrees = &LstTouchesCarrees;
    c.nomsCarrees = &NomsTouchesCarrees;
    return c;
}

// Pads are loaded once per language. try_emplace finds the existing entry on later calls and skips
// the load. Sets 0 and 1 from PourRegles are kept as pads6 and pads10, and the rules read them
// through pointers into the cached entry.
TContexteRegles TAPP_Dlg_Parametrage::ContexteRegles() const
{
    TContexteRegles r;
    r.tonalites = Tonalites;
    r.parametres = Parametres;
    auto [pads, nouveau] = padsModele_.try_emplace(Langue);
    if (nouveau) {
        TPL_GestionPads g;
        g.ChargePadsProgramme(Langue);
        pads->second = {g.PourRegles(0), g.PourRegles(1)};
    }
    r.pads6 = &pads->second[0];
    r.pads10 = &pads->second[1];
    return r;
}

// Pages are matched by address. Any page other than command, interface or interlocks, including
// PagePuissance, gets PanelConfigBP.
QWidget* TAPP_Dlg_Parametrage::Panneau(const TPageSlots& page) const
{
    if (&page == &PageCommande)
        return PanelConfigBC;
    if (&page == &PageInterface)
        return PanelConfigInt;
    if (&page == &PageAsserv)
        return PanelConfigAsserv;
    return PanelConfigBP;
}

// Reverse of Panneau over the four pages. A panel belonging to none of them gives null.
TPageSlots* TAPP_Dlg_Parametrage::PageDuPanneau(const QWidget* panel)
{
    for (TPageSlots* p : {&PageCommande, &PagePuissance, &PageInterface, &PageAsserv})
        if (Panneau(*p) == panel)
            return p;
    return nullptr;
}

// A slot keeps only its component name and class, so the module is looked up again on each call.
// Null when no configuration or hardware is loaded.
Component* TAPP_Dlg_Parametrage::ModuleDuSlot(const TSlotPage& s) const
{
    if (Config == nullptr || Config->ArchiHard == nullptr)
        return nullptr;
    switch (s.classe) {
    case TClasseModule::ModPui: return Config->ArchiHard->GetModPui(s.nomComposant);
    case TClasseModule::ModCde: return Config->ArchiHard->GetModCde(s.nomComposant);
    case TClasseModule::ModInt: return Config->ArchiHard->GetModInt(s.nomComposant);
    }
    return nullptr;
}

// Builds the frame with the creator registered for this model. Its name is the registered prefix
// followed by the module number, for example a prefix "Pui" and module 4 give "Pui4". The frame is
// moved under the panel if the creator parented it elsewhere, then placed at y 75, just under the
// top banner.
bool TAPP_Dlg_Parametrage::CreeFrame(TPageSlots& page, int n, const TFrameModule& f, Component* module)
{
    QWidget* panel = Panneau(page);
    QWidget* frame = f.cree(panel, module, Contexte());
    if (frame == nullptr)
        return false;
    frame->setObjectName(QString::fromStdString(f.prefixe) + QString::number(page.places[n].numeroModule));
    if (frame->parentWidget() != panel)
        frame->setParent(panel);
    frame->move(0, 75);
    page.places[n].frame = frame;
    return true;
}

// Gives a module a place on its page, chosen by the registration: command, interface, otherwise
// power.
bool TAPP_Dlg_Parametrage::AjouteFrameModule(int numero, const std::string& nomComposant, TClasseModule classe,
                                             unsigned char type, Component* module)
{
    const TFrameModule* f = FrameModule(classe, type);
    if (f == nullptr || !f->cree || module == nullptr)
        return false; // no frame for this model: the module gets no page slot
    TPageSlots* page = &PagePuissance;
    if (f->page == TPageEditeur::Commande)
        page = &PageCommande;
    else if (f->page == TPageEditeur::Interface)
        page = &PageInterface;
    // A full page refuses the module without touching its places.
    if (page->count >= page->Capacite())
        return false;

    TSlotPage& s = page->places[page->count];
    s = TSlotPage();
    NomsModule(module, s.genericName, s.userName);
    s.nomComposant = nomComposant;
    s.classe = classe;
    s.numeroModule = numero;
    s.type = type;
    // A deferred frame is built here only when the window was asked to build pages at opening.
    // Otherwise the place waits, frame-less, until ConstruitSlot. When building fails, the place
    // is wiped and count is not raised, so the next module reuses it.
    const bool construire = !f->differe || construction_ == TConstructionPages::ALOuverture;
    if (construire && !CreeFrame(*page, page->count, *f, module)) {
        s = TSlotPage();
        return false;
    }
    ++page->count;
    return true;
}

// True only when nothing is flagged modified, a fingerprint exists and the model still matches it.
bool TAPP_Dlg_Parametrage::ModeleCommeEmpreinte()
{
    return !Modifiee && !empreinte_.isEmpty() && !ModeleDifferent();
}

// Returns false for a place that already has a frame, so a second call never builds twice.
bool TAPP_Dlg_Parametrage::ConstruitFrame(TPageSlots& page, int n)
{
    TSlotPage& s = page.places[n];
    if (s.frame != nullptr)
        return false;
    const TFrameModule* f = FrameModule(s.classe, s.type);
    Component* module = ModuleDuSlot(s);
    return f != nullptr && f->cree && module != nullptr && CreeFrame(page, n, *f, module);
}

// Writes the frame's state back into its module. Skipped silently when the frame, registration,
// saver or module is missing.
void TAPP_Dlg_Parametrage::SauveFrame(const TSlotPage& s)
{
    const TFrameModule* f = FrameModule(s.classe, s.type);
    Component* module = ModuleDuSlot(s);
    if (s.frame != nullptr && f != nullptr && f->sauve && module != nullptr)
        f->sauve(s.frame, module);
}

// An index outside 0..count-1 is ignored.
void TAPP_Dlg_Parametrage::ConstruitSlot(TPageSlots& page, int n)
{
    if (n < 0 || n >= page.count)
        return;
    TSlotPage& s = page.places[n];
    // A frame built now may write its module back in a form of its own, as the frames
    // built at opening did before the model was noted: while nothing is unsaved yet, what
    // it writes is noted with the model, so that an untouched page never reads as an edit.
    if (&page == &PageAsserv) {
        auto* frame = dynamic_cast<TAsserGenerique*>(s.frame);
        if (frame == nullptr || frame->Construite())
            return;
        // Judged before the build, so what the build itself writes is not taken as a user edit.
        const bool noter = ModeleCommeEmpreinte();
        frame->Construit();
        if (noter) {
            // The interlock is found by the place's component name and saved, then the fingerprint
            // is retaken.
            frame->SauveAsservissement(Config->Find<TPl_Asservissement>(s.nomComposant));
            PrendEmpreinte();
        }
        return;
    }
    if (s.frame != nullptr)
        return;
    // Same order as above: judge first, then build, then save and retake the fingerprint only if
    // the model was untouched.
    const bool noter = ModeleCommeEmpreinte();
    if (!ConstruitFrame(page, n))
        return;
    if (noter) {
        SauveFrame(s);
        PrendEmpreinte();
    }
}

// Builds every frame still missing on the three module pages; the interlock page is left out. The
// untouched test is made once before any build, and the fingerprint is taken once after them all.
void TAPP_Dlg_Parametrage::ConstruitFramesRestantes()
{
    std::vector<std::pair<TPageSlots*, int>> restantes;
    for (TPageSlots* page : {&PageCommande, &PagePuissance, &PageInterface})
        for (int i = 0; i < page->count; ++i)
            if (page->places[i].frame == nullptr)
                restantes.emplace_back(page, i);
    if (restantes.empty())
        return;
    const bool noter = ModeleCommeEmpreinte();
    // A place whose frame cannot be built is skipped and stays frame-less.
    for (auto [page, i] : restantes) {
        if (!ConstruitFrame(*page, i))
            continue;
        // Out of sight until its place is shown.
        page->places[i].frame->hide();
        if (noter)
            SauveFrame(page->places[i]);
    }
    if (noter)
        PrendEmpreinte();
}

// Redraws the page at its current index. Any page other than the three module pages goes to the
// interlock display.
void TAPP_Dlg_Parametrage::AffichePageCourante(TPageSlots& page)
{
    if (&page == &PageCommande)
        AffichePage(page.index, page, CtrlBC.precedent, CtrlBC.label, CtrlBC.suivant);
    else if (&page == &PagePuissance)
        AffichePage(page.index, page, CtrlBP.precedent, CtrlBP.label, CtrlBP.suivant);
    else if (&page == &PageInterface)
        AffichePage(page.index, page, CtrlInt.precedent, CtrlInt.label, CtrlInt.suivant);
    else
        AffichePageAsservissements();
}

// Modules are looked up as Modul_0 up to Modul_(NbModules-1), with the power class tested before
// command.
void TAPP_Dlg_Parametrage::ConstruitPages(TConfig_Etendu* config)
{
    if (config != nullptr && config->ArchiHard != nullptr) {
        TArchiHard* hard = config->ArchiHard;
        for (int i = 0; i < TArchiHard::NbModules; ++i) {
            const std::string nom = "Modul_" + std::to_string(i);
            Component* c = hard->FindChild(nom);
            if (auto* p = dynamic_cast<TModPui*>(c))
                AjouteFrameModule(i, nom, TClasseModule::ModPui, p->GetTypeModul(), p);
            else if (auto* m = dynamic_cast<TModCde*>(c))
                AjouteFrameModule(i, nom, TClasseModule::ModCde, m->GetTypeModul(), m);
        }
        // Only interface modules of type 31 get a place. They are numbered 0 to 2 although named
        // ModInt_10 to ModInt_12.
        for (int j = 0; j < 3; ++j) {
            const std::string nom = "ModInt_" + std::to_string(j + 10);
            if (TModInt* m = hard->GetModInt(nom); m != nullptr && m->GetTypeModul() == 31)
                AjouteFrameModule(j, nom, TClasseModule::ModInt, m->GetTypeModul(), m);
        }
        // Pages built here change nothing in the configuration: they share what it offers.
        TOffresPages offres(config, Listes);
        // Interlocks are named ASSERV_0 onward. A missing one is skipped, and each found one takes
        // the next free index PageAsserv.count.
        const int n = config->GetNbAsservissements();
        for (int k = 0; k < n; ++k)
            if (auto* a = config->Find<TPl_Asservissement>("ASSERV_" + std::to_string(k)))
                AjouteFrameAsservissement(k, PageAsserv.count, a, &offres);
    }

    // The page shown at start is shown before its first place, which is then built.
    bool panneauMontre = false;
    // Only the first page with places, tested in the order command, power, interface, gets its
    // panel shown. AffichePage builds a place only on a visible panel, so only that page's first
    // place is built now. For example, with no command modules and two power modules,
    // PanelConfigBP is shown and power place 0 is built.
    auto prepare = [&](TPageSlots& page, ControlesPage& c, QWidget* panel, QToolButton* btn, QLabel* txt, QLabel* img) {
        page.index = 0;
        if (page.count != 0) {
            if (!panneauMontre) {
                panel->show();
                panneauMontre = true;
            }
            AffichePage(0, page, c.precedent, c.label, c.suivant);
        } else {
            // A page with no modules hides its side-bar entry: button, text and picture.
            btn->hide();
            txt->hide();
            img->hide();
        }
    };
    prepare(PageCommande, CtrlBC, PanelConfigBC, BtnParaModCde, TxtParaModCde, ImgParaModCde);
    prepare(PagePuissance, CtrlBP, PanelConfigBP, BtnParaModPui, TxtParaModPui, ImgParaModPui);
    prepare(PageInterface, CtrlInt, PanelConfigInt, BtnParaModInt, TxtParaModInt, ImgParaModInt);

    // The interlock page always starts at its first entry, whatever its count.
    PageAsserv.index = 0;
    AffichePageAsservissements();
}
