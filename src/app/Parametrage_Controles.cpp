// The editor's page controls: the side bar's hover and page buttons, the help toggles,
// renaming the shown module or interlock, and adding and deleting interlocks.
#include "Parametrage_Commandes.h"

#include "App_Dlg_Rename.h"
#include "App_dlg_asservgenerique.h"
#include "Pl_Asservissement.h"
#include "Pl_Config.h"
#include "TAPP_Dlg_Parametrage.h"

#include <QEvent>
#include <QLabel>
#include <QToolButton>

#include <functional>

namespace {

// Mouse moves over the side buttons and double clicks on the page labels, which the
// window's own filter does not look at.
class FiltreControles : public QObject {
public:
    // The filter is parented to the window, so Qt deletes it with the window; the callback is
    // moved in and decides for every watched object.
    FiltreControles(QObject* parent, std::function<bool(QObject*, QEvent*)> f) : QObject(parent), f_(std::move(f)) {}
    // The event is consumed only when the callback answers true; otherwise the base filter runs,
    // so by default the event goes on to its target.
    bool eventFilter(QObject* o, QEvent* e) override { return f_(o, e) || QObject::eventFilter(o, e); }

private:
    std::function<bool(QObject*, QEvent*)> f_;
};

} // namespace

// Each tool button's click goes to its handler. One shared filter is installed on the seven side
// buttons for hover and on the four page labels for renaming.
void TAPP_Dlg_Parametrage::ConnecteCommandes()
{
    connect(BtnSave, &QToolButton::clicked, this, &TAPP_Dlg_Parametrage::BtnSaveClick);
    connect(BtnSaveAs, &QToolButton::clicked, this, &TAPP_Dlg_Parametrage::BtnSaveAsClick);
    connect(BtnPrintCfg, &QToolButton::clicked, this, &TAPP_Dlg_Parametrage::BtnPrintCfgClick);
    connect(BtnPerso, &QToolButton::clicked, this, &TAPP_Dlg_Parametrage::BtnPersoClick);
    connect(BtnParaGeneraux, &QToolButton::clicked, this, &TAPP_Dlg_Parametrage::BtnParaGenerauxClick);
    connect(BtnParaModCde, &QToolButton::clicked, this, &TAPP_Dlg_Parametrage::BtnParaModCdeClick);
    connect(BtnParaModPui, &QToolButton::clicked, this, &TAPP_Dlg_Parametrage::BtnParaModPuiClick);
    connect(BtnParaModInt, &QToolButton::clicked, this, &TAPP_Dlg_Parametrage::BtnParaModIntClick);
    connect(BtnParaAsserv, &QToolButton::clicked, this, &TAPP_Dlg_Parametrage::BtnParaAsservClick);
    connect(CtrlBC.aide, &QToolButton::clicked, this, &TAPP_Dlg_Parametrage::BtnBcHelpClick);
    connect(CtrlBP.aide, &QToolButton::clicked, this, &TAPP_Dlg_Parametrage::BtnBpHelpClick);
    connect(CtrlInt.aide, &QToolButton::clicked, this, &TAPP_Dlg_Parametrage::BtnIntHelpClick);
    connect(BtnAddAsser, &QToolButton::clicked, this, &TAPP_Dlg_Parametrage::BtnAddAsserClick);
    connect(BtnDeleteAsser, &QToolButton::clicked, this, &TAPP_Dlg_Parametrage::BtnDeleteAsserClick);
    // Moving an interlock changes the saved order: it is unsaved work like any edit.
    connect(BtnAsserUp, &QToolButton::clicked, this, &TAPP_Dlg_Parametrage::MarqueModifiee);
    connect(BtnAsserDown, &QToolButton::clicked, this, &TAPP_Dlg_Parametrage::MarqueModifiee);

    // The lambda captures the window. It tells the senders apart by comparing the watched object
    // with each member.
    auto* filtre = new FiltreControles(this, [this](QObject* o, QEvent* e) {
        // On a mouse move over a side button, its caption is set in bold and the others go back to
        // normal.
        if (e->type() == QEvent::MouseMove) {
            if (o == BtnParaModCde)
                BtnParaModCdeMouseMove();
            else if (o == BtnParaModPui)
                BtnParaModPuiMouseMove();
            else if (o == BtnParaModInt)
                BtnParaModIntMouseMove();
            else if (o == BtnParaAsserv)
                BtnParaAsservMouseMove();
            else if (o == BtnPerso)
                BtnPersoMouseMove();
            else if (o == BtnParaGeneraux)
                BtnParaGenerauxMouseMove();
            else if (o == BtnParaReseau)
                BtnParaReseauMouseMove();
            // False lets the move still reach the button, so its own hover handling is kept.
            return false;
        }
        // A double click on a page label opens the rename dialog for that page. True stops the
        // label from seeing the click; any other object gets false and is left alone.
        if (e->type() == QEvent::MouseButtonDblClick) {
            if (o == CtrlBC.label)
                LabelCurrentBCDblClick();
            else if (o == CtrlBP.label)
                LabelCurrentBPDblClick();
            else if (o == CtrlInt.label)
                LabelCurrentIntDblClick();
            else if (o == LabelCurrentAsser)
                LabelCurrentAsserDblClick();
            else
                return false;
            return true;
        }
        return false;
    });
    for (QToolButton* b : {BtnParaModCde, BtnParaModPui, BtnParaModInt, BtnParaAsserv, BtnPerso, BtnParaGeneraux,
                           BtnParaReseau}) {
        // Without mouse tracking, Qt sends mouse moves only while a button is held, so hovering
        // would never bold a caption.
        b->setMouseTracking(true);
        b->installEventFilter(filtre);
    }
    // The labels need no tracking: double clicks arrive anyway.
    for (QLabel* l : {CtrlBC.label, CtrlBP.label, CtrlInt.label, LabelCurrentAsser})
        l->installEventFilter(filtre);
}

// ---- hover ----

void TAPP_Dlg_Parametrage::MetEnGras(QLabel* label)
{
    // Exactly the caption passed in ends up bold and the other six plain. A caption outside this
    // list leaves all seven plain.
    for (QLabel* l : {TxtParaModCde, TxtParaModPui, TxtParaModInt, TxtParaAsserv, TxtParaPerso, TxtParaGeneraux,
                      TxtParaReseau}) {
        // font() returns a copy, so the copy is changed and set back on the label.
        QFont f = l->font();
        f.setBold(l == label);
        l->setFont(f);
    }
}

void TAPP_Dlg_Parametrage::BtnParaModCdeMouseMove() { MetEnGras(TxtParaModCde); }
void TAPP_Dlg_Parametrage::BtnParaModPuiMouseMove() { MetEnGras(TxtParaModPui); }
void TAPP_Dlg_Parametrage::BtnParaModIntMouseMove() { MetEnGras(TxtParaModInt); }
void TAPP_Dlg_Parametrage::BtnParaAsservMouseMove() { MetEnGras(TxtParaAsserv); }
void TAPP_Dlg_Parametrage::BtnPersoMouseMove() { MetEnGras(TxtParaPerso); }
void TAPP_Dlg_Parametrage::BtnParaGenerauxMouseMove() { MetEnGras(TxtParaGeneraux); }
void TAPP_Dlg_Parametrage::BtnParaReseauMouseMove() { MetEnGras(TxtParaReseau); }

// ---- help ----

void TAPP_Dlg_Parametrage::BtnBcHelpClick() { CtrlBC.boiteAide->setVisible(!CtrlBC.boiteAide->isVisibleTo(this)); }
// isVisibleTo(this) reads the box's own state relative to the window. The toggle therefore still
// works while the panel holding it is hidden.
void TAPP_Dlg_Parametrage::BtnBpHelpClick() { CtrlBP.boiteAide->setVisible(!CtrlBP.boiteAide->isVisibleTo(this)); }
void TAPP_Dlg_Parametrage::BtnIntHelpClick()
{
    CtrlInt.boiteAide->setVisible(!CtrlInt.boiteAide->isVisibleTo(this));
}

// ---- page buttons ----

void TAPP_Dlg_Parametrage::MontrePage(QWidget* panel)
{
    // Every page is copied back before the switch, not just the one shown. Each copy also marks
    // the configuration modified, so changing pages always sets the unsaved mark.
    SauvePageCommande();
    SauvePagePuissance();
    SauvePageInterface();
    SauvePageAsservissements();
    // The interlock choices are rebuilt from the model just copied back, so a module edit made on
    // another page shows up in them.
    if (panel == PanelConfigAsserv)
        RechargeChoixAsservissements();
    for (QWidget* p : {PanelConfigBC, PanelConfigBP, PanelConfigInt, PanelConfigAsserv})
        if (p != panel)
            p->hide();
    // Every other panel is hidden first, so only one panel is visible at a time.
    panel->show();
    // Its shown place may never have been on screen: it is built now.
    if (TPageSlots* page = PageDuPanneau(panel))
        AffichePageCourante(*page);
}

void TAPP_Dlg_Parametrage::BtnParaModCdeClick() { MontrePage(PanelConfigBC); }
void TAPP_Dlg_Parametrage::BtnParaModPuiClick() { MontrePage(PanelConfigBP); }
void TAPP_Dlg_Parametrage::BtnParaModIntClick() { MontrePage(PanelConfigInt); }
void TAPP_Dlg_Parametrage::BtnParaAsservClick() { MontrePage(PanelConfigAsserv); }

// One offers object is built from the current model and shared by every interlock frame. A slot
// whose frame is not an interlock frame is skipped.
void TAPP_Dlg_Parametrage::RechargeChoixAsservissements()
{
    TOffresPages offres(Config, Listes);
    for (int i = 0; i < PageAsserv.count; ++i)
        if (auto* frame = dynamic_cast<TAsserGenerique*>(PageAsserv.places[i].frame))
            frame->ChargeChoix(&offres);
}

// ---- renaming the shown module or interlock ----

void TAPP_Dlg_Parametrage::RenommeSlot(TPageSlots& page, QLabel* label, QWidget* precedent, QWidget* suivant)
{
    // An empty page, or an index outside 0..count-1, opens no dialog.
    if (page.count <= 0 || page.index < 0 || page.index >= page.count)
        return;
    TAPP_Dlg_Rename dialogue(this, 8);
    dialogue.InitTextes(0, page.places[page.index].userName);
    if (dialogue.exec() != QDialog::Accepted)
        return;
    page.places[page.index].userName = dialogue.GetNouveauNom();
    // The interlock page has its own display routine. The module pages are redrawn through
    // AffichePage with their own label and arrow buttons.
    if (&page == &PageAsserv)
        AffichePageAsservissements();
    else
        AffichePage(page.index, page, precedent, label, suivant);
    // The name reaches the model at the next copy-back; until then it is unsaved work.
    MarqueModifiee();
}

void TAPP_Dlg_Parametrage::LabelCurrentBCDblClick()
{
    RenommeSlot(PageCommande, CtrlBC.label, CtrlBC.precedent, CtrlBC.suivant);
}
void TAPP_Dlg_Parametrage::LabelCurrentBPDblClick()
{
    RenommeSlot(PagePuissance, CtrlBP.label, CtrlBP.precedent, CtrlBP.suivant);
}
void TAPP_Dlg_Parametrage::LabelCurrentIntDblClick()
{
    RenommeSlot(PageInterface, CtrlInt.label, CtrlInt.precedent, CtrlInt.suivant);
}
void TAPP_Dlg_Parametrage::LabelCurrentAsserDblClick()
{
    RenommeSlot(PageAsserv, LabelCurrentAsser, BtnAsserPrecedent, BtnAsserSuivant);
}

// ---- adding and deleting interlocks ----

void TAPP_Dlg_Parametrage::BtnAddAsserClick()
{
    // A full page takes no further interlock: the chooser is not offered.
    if (Config != nullptr && PageAsserv.count < PageAsserv.Capacite()
        && Config->GetNbAsservissements() < TConfig_Etendu::MaxAsservissements) {
        // A cancelled chooser returns null: nothing is added, but the page is still redrawn below.
        if (TPl_Asservissement* modele = ChoixAsservissementEditeur()(this, BiblioAsserv, Langue)) {
            // n keeps the slot count from before the model add. It is passed with the count as it
            // stands after AjouteAsservissement.
            const int n = PageAsserv.count;
            if (TPl_Asservissement* a = Config->AjouteAsservissement(modele)) {
                AjouteFrameAsservissement(n, PageAsserv.count, a);
                // The new interlock, in the last slot, becomes the one shown.
                PageAsserv.index = PageAsserv.count - 1;
                MarqueModifiee();
            }
        }
    }
    // The redraw runs whether or not anything was added, including when the page or the model is
    // full.
    AffichePageAsservissements();
}

// This removes the shown interlock and closes the gap. For example, with count 3 and k = 1: slot 2
// moves to slot 1, ASSERV_2 becomes ASSERV_1, slot 2 is cleared, and count drops to 2.
void TAPP_Dlg_Parametrage::BtnDeleteAsserClick()
{
    TPageSlots& page = PageAsserv;
    const int k = page.index;
    if (Config == nullptr || k < 0 || k >= page.count)
        return;
    QWidget* frame = page.places[k].frame;
    // The removed interlock is renamed first, so ASSERV_k is free before ASSERV_k+1 takes that
    // name and two children never share a name.
    auto* retire = Config->Find<TPl_Asservissement>("ASSERV_" + std::to_string(k));
    if (retire != nullptr)
        retire->SetName("Ass_TEMP");

    const int ancien = page.count;
    --page.count;
    // The loop runs upward, so each name is freed before the next interlock takes it.
    for (int j = k + 1; j < ancien; ++j) {
        TSlotPage& dest = page.places[j - 1];
        const TSlotPage& src = page.places[j];
        dest.frame = src.frame;
        dest.userName = src.userName;
        dest.nomComposant = "ASSERV_" + std::to_string(j - 1);
        dest.numeroModule = j - 1;
        if (auto* a = Config->Find<TPl_Asservissement>("ASSERV_" + std::to_string(j)))
            a->SetName("ASSERV_" + std::to_string(j - 1));
    }
    // The old last slot is reset, so it keeps no pointer to a frame now held by the slot before
    // it.
    page.places[ancien - 1] = TSlotPage();

    // The frame and the model child are deleted only after the slots and names have been shifted.
    delete frame;
    if (retire != nullptr)
        Config->DeleteChild(retire);

    // Two passes, so that no two frames of the window ever bear the same name.
    for (int i = 0; i < page.count; ++i)
        if (page.places[i].frame != nullptr)
            page.places[i].frame->setObjectName(QStringLiteral("Ass_Temp_") + QString::number(i));
    // The second pass gives each frame its final name, matching its new slot number.
    for (int i = 0; i < page.count; ++i)
        if (page.places[i].frame != nullptr)
            page.places[i].frame->setObjectName(QStringLiteral("Asserv_") + QString::number(i));

    AffichePageAsservissements();
    MarqueModifiee();
}

// Digits, ASCII letters, underscore and backspace are returned unchanged. Any other character,
// such as '-', gives a null QChar.
QChar TAPP_Dlg_Parametrage::AliasKeyPress(QChar key)
{
    const char16_t c = key.unicode();
    if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_' || c == u'\b')
        return key;
    return QChar();
}
