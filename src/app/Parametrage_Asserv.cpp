// Interlocks of the opened configuration: the check against the library, the interlock
// page with its navigation and reordering, and the two fill gauges.
#include "TAPP_Dlg_Parametrage.h"

#include "ModelText.h"

#include "App_dlg_asservgenerique.h"
#include "KorvaneTools.h"
#include "Pl_Asservissement.h"
#include "Pl_Config.h"
#include "Pl_GestionParam.h"

#include <QLabel>
#include <QToolButton>

#include <unordered_set>

namespace {

// Only the low 16 bits are shown: 0x12345 is formatted as 0x2345.
QString Hex4(unsigned int v) { return QString::fromStdString(MotVersHex(static_cast<int>(v & 0xFFFF))); }
// Component name of interlock n, such as "ASSERV_3"; the page slots and EchangeAsservissements
// find interlocks by this name.
std::string NomAsserv(int n) { return "ASSERV_" + std::to_string(n); }

} // namespace

// Checks each counted interlock against the library definition with the same identifier. R starts
// with a heading and collects one line per problem. A missing slot or an uncounted interlock
// replaces R with a single message and returns false at once. An interlock that matches the
// library in input, output and message counts is rebuilt from the library copy. Without a
// configuration only the heading is set and the check passes.
bool TAPP_Dlg_Parametrage::VerifieAsservissements(QString& R)
{
    R = Texte(37) + QStringLiteral(" :\n\n");
    if (Config == nullptr)
        return true;
    const int n = Config->GetNbAsservissements();
    bool erreur = false;
    for (int i = 0; i < n; ++i) {
        TPl_Asservissement* I = Config->GetAsservissement(static_cast<unsigned char>(i));
        if (I == nullptr) {
            R = Texte(38) + QLatin1Char(' ') + Hex4(static_cast<unsigned int>(i)) + QStringLiteral(" : ") + Texte(39);
            return false;
        }
        const TPl_Asservissement* D =
            BiblioAsserv != nullptr ? BiblioAsserv->GetAsservissementParId(static_cast<int>(I->Identifiant)) : nullptr;
        const QString tete = QStringLiteral("N°") + QString::number(i) + QStringLiteral(" : ") + Hex4(I->Identifiant);
        // An identifier the library lacks is listed, and the loop goes on so that every problem is
        // reported.
        if (D == nullptr) {
            R += tete + QLatin1Char('\n');
            erreur = true;
            continue;
        }
        bool different = false;
        if (I->NbEntrees != D->NbEntrees) {
            R += tete + QLatin1Char(' ') + Texte(40) + QLatin1Char('\n');
            different = true;
        }
        if (I->NbSorties != D->NbSorties) {
            R += tete + QLatin1Char(' ') + Texte(41) + QLatin1Char('\n');
            different = true;
        }
        if (I->NbMessages != D->NbMessages) {
            R += tete + QLatin1Char(' ') + Texte(63) + QLatin1Char('\n');
            different = true;
        }
        if (different) {
            erreur = true;
            continue;
        }

        // A fresh copy of the library's definition that keeps the file's identity and bindings.
        auto* neuf = Component::Create<TPl_Asservissement>(Config, std::string());
        neuf->Assign(D);
        neuf->Identifiant = I->Identifiant;
        neuf->SetUserName(I->GetUserName());
        // Inputs (1) are copied first, then outputs (0); module and position are copied for each
        // one both sides have.
        for (int entree : {1, 0}) {
            const int nb = entree != 0 ? D->NbEntrees : D->NbSorties;
            for (int j = 0; j < nb; ++j) {
                const TAssInOut* ancien = I->GetAssInOut(entree, j);
                TAssInOut* nouveau = neuf->GetAssInOut(entree, j);
                if (ancien == nullptr || nouveau == nullptr)
                    continue; // a binding the file lacks keeps the definition's "not bound"
                nouveau->SetModule(ancien->GetModule());
                nouveau->SetPosition(ancien->GetPosition());
            }
        }
        for (int j = 0; j < D->NbMessages; ++j) {
            const TAssMess* ancien = I->GetAssMess(j);
            TAssMess* nouveau = neuf->GetAssMess(j);
            if (ancien != nullptr && nouveau != nullptr)
                nouveau->SetMess(ancien->GetMess());
        }
        const std::string nom = I->Name();
        Config->DeleteChild(I);
        neuf->SetName(nom);
    }
    // The file names interlocks by its own numbers: one numbered past those counted would be
    // neither shown nor compiled, and the next save would drop it without a word.
    std::unordered_set<const Component*> comptes;
    // The set is built after the rebuild loop, so it holds the replacement interlocks that now
    // carry the counted names.
    for (int k = 0; k < n; ++k)
        comptes.insert(Config->GetAsservissement(static_cast<unsigned char>(k)));
    for (const Component* c : Config->Children()) {
        const auto* a = dynamic_cast<const TPl_Asservissement*>(c);
        if (a == nullptr || comptes.count(a) != 0)
            continue;
        unsigned int numero = 0;
        // Every digit in the name is joined into one number: "ASSERV_12" gives 12, and "A1B2" also
        // gives 12.
        for (char ch : a->Name())
            if (ch >= '0' && ch <= '9')
                numero = numero * 10 + static_cast<unsigned int>(ch - '0');
        R = Texte(38) + QLatin1Char(' ') + Hex4(numero) + QStringLiteral(" : ") + Texte(39);
        return false;
    }
    if (erreur) {
        R += QLatin1Char('\n') + Texte(58) + QLatin1Char('.');
        return false;
    }
    return true;
}

// Puts interlock n in slot c and advances c. A null interlock or a c outside the page's capacity
// changes nothing, c included. At opening the frame shows its interlock at once; otherwise it only
// records it until ConstruitSlot builds it.
void TAPP_Dlg_Parametrage::AjouteFrameAsservissement(int n, int& c, TPl_Asservissement* asserv, TOffresPages* offres)
{
    if (asserv == nullptr || c < 0 || c >= PageAsserv.Capacite())
        return;
    // The page takes its controls when first shown (AffichePageAsservissements).
    auto* frame = new TAsserGenerique(PanelConfigAsserv);
    frame->setObjectName(QStringLiteral("Asserv_") + QString::number(n));
    frame->InitTextes(Langue, Config, Listes);
    if (construction_ == TConstructionPages::ALOuverture)
        frame->AfficheAsservissement(asserv, offres);
    else
        frame->DiffereAsservissement(asserv);
    frame->move(0, 75);

    TSlotPage& s = PageAsserv.places[c];
    // The slot is reset first, so nothing from an earlier interlock in this slot stays.
    s = TSlotPage();
    s.frame = frame;
    s.userName = DepuisModele(asserv->GetUserName());
    if (s.userName.isEmpty())
        s.userName = QStringLiteral("NoName") + QString::number(c);
    s.nomComposant = NomAsserv(n);
    s.numeroModule = n;
    ++c;
}

void TAPP_Dlg_Parametrage::ChargeJauge(int valeur, int capacite, QLabel* label, QWidget* vert, QWidget* orange,
                                       QWidget* rouge)
{
    // The label reads "12/40"; with these numbers the rate is 0.3, which LargeursJauge turns into
    // the three bar widths.
    label->setText(QString::number(valeur) + QLatin1Char('/') + QString::number(capacite));
    // Without a known capacity the rate cannot be told: the gauge stays empty.
    const double taux = capacite > 0 ? static_cast<double>(valeur) / capacite : 0.0;
    const TLargeursJauge l = LargeursJauge(taux);
    vert->resize(l.vert, vert->height());
    orange->resize(l.orange, orange->height());
    rouge->resize(l.rouge, rouge->height());
}

// Brings the index back into range, shows only the current frame with its name and position, such
// as "name\n[2 / 5]", and sets the navigation buttons for the first and last slots. Both gauges
// are refreshed on each call.
void TAPP_Dlg_Parametrage::AffichePageAsservissements()
{
    TPageSlots& page = PageAsserv;
    // With no slots this sets the index to -1, and the empty branch below never reads it.
    if (page.index >= page.count)
        page.index = page.count - 1;
    if (page.index < 0 && page.count > 0)
        page.index = 0;

    if (page.count <= 0) {
        TitreChoixAsser->hide();
        LabelCurrentAsser->hide();
        for (QWidget* b : {static_cast<QWidget*>(BtnAsserPrecedent), static_cast<QWidget*>(BtnAsserSuivant),
                           static_cast<QWidget*>(BtnDeleteAsser), static_cast<QWidget*>(BtnAsserUp),
                           static_cast<QWidget*>(BtnAsserDown)})
            b->setEnabled(false);
        LabelAddNewAsser->show();
    } else {
        BtnDeleteAsser->setEnabled(true);
        // A deferred frame is built only while the panel can be seen, so slots that are never
        // viewed are never built.
        if (PanelConfigAsserv->isVisibleTo(this))
            ConstruitSlot(page, page.index);
        for (int i = 0; i < page.count; ++i)
            if (page.places[i].frame != nullptr && i != page.index)
                page.places[i].frame->hide();
        TitreChoixAsser->show();
        LabelCurrentAsser->show();
        const TSlotPage& s = page.places[page.index];
        LabelCurrentAsser->setText(s.userName + QStringLiteral("\n[") + QString::number(page.index + 1)
                                   + QStringLiteral(" / ") + QString::number(page.count) + QLatin1Char(']'));
        if (s.frame != nullptr)
            s.frame->show();
        // Previous and Up are off on the first slot; Next and Down are off on the last.
        BtnAsserPrecedent->setEnabled(page.index != 0);
        BtnAsserUp->setEnabled(page.index != 0);
        BtnAsserSuivant->setEnabled(page.index != page.count - 1);
        BtnAsserDown->setEnabled(page.index != page.count - 1);
        LabelAddNewAsser->hide();
    }

    // The quantity counts equations against the entries of the address table, not its bytes.
    const TConfig_Etendu::TRemplissageAsservissements r =
        Config != nullptr ? Config->RemplissageAsservissements(Parametres) : TConfig_Etendu::TRemplissageAsservissements{};
    ChargeJauge(r.equations, r.placesEquations, Label4, ShpVertQte, ShpOrangeQte, ShpRougeQte);
    ChargeJauge(r.octets, r.placesOctets, Label5, ShpVertVolume, ShpOrangeVolume, ShpRougeVolume);
}

// Swaps interlocks a and b both in the configuration and in their page slots. Each is first given
// a temporary name, so that no step leaves two interlocks under one name. Only the frame and the
// user name move between the slots; the component name and number stay with the position. With a=2
// and b=3, ASSERV_2 ends up naming the former ASSERV_3.
void TAPP_Dlg_Parametrage::EchangeAsservissements(int a, int b, const char* tempA, const char* tempB)
{
    if (Config == nullptr || a < 0 || b >= PageAsserv.count)
        return;
    auto* premier = Config->Find<TPl_Asservissement>(NomAsserv(a));
    auto* second = Config->Find<TPl_Asservissement>(NomAsserv(b));
    if (premier == nullptr || second == nullptr)
        return; // slots and numbers stay in step: nothing moves
    premier->SetName(tempA);
    second->SetName(tempB);
    second->SetName(NomAsserv(a));
    premier->SetName(NomAsserv(b));
    std::swap(PageAsserv.places[a].frame, PageAsserv.places[b].frame);
    std::swap(PageAsserv.places[a].userName, PageAsserv.places[b].userName);
}

void TAPP_Dlg_Parametrage::BtnAsserUpClick()
{
    // Up needs a current slot from 1 to count-1; the index follows the interlock to its new place.
    const int k = PageAsserv.index;
    if (k <= 0 || k >= PageAsserv.count)
        return;
    EchangeAsservissements(k - 1, k, "TEMP_Name_Previ", "TEMP_Name_Curr");
    PageAsserv.index = k - 1;
    AffichePageAsservissements();
}

void TAPP_Dlg_Parametrage::BtnAsserDownClick()
{
    // Down needs a current slot from 0 to count-2; the index follows the interlock to its new
    // place.
    const int k = PageAsserv.index;
    if (k < 0 || k >= PageAsserv.count - 1)
        return;
    EchangeAsservissements(k, k + 1, "TEMP_Name_Curr", "TEMP_Name_Next");
    PageAsserv.index = k + 1;
    AffichePageAsservissements();
}
