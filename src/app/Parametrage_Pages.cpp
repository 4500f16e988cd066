// The pages of module frames: one frame per module, built by the frame registered for the
// module's class and type code.
#include "TAPP_Dlg_Parametrage.h"

#include "App_dlg_asservgenerique.h"
#include "Pl_Asservissement.h"
#include "Pl_Config.h"
#include "TextCodec.h"

#include <QLabel>
#include <QToolButton>

namespace {

QString DepuisModele(const std::string& t) { return QString::fromStdString(TextCodec::Cp1252ToUtf8(t)); }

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

bool TAPP_Dlg_Parametrage::AjouteFrameModule(int numero, const std::string& nomComposant, TClasseModule classe,
                                             unsigned char type, Component* module)
{
    const TFrameModule* f = FrameModule(classe, type);
    if (f == nullptr || !f->cree || module == nullptr)
        return false; // no frame for this model: the module gets no page slot
    TPageSlots* page = &PagePuissance;
    QWidget* panel = PanelConfigBP;
    if (f->page == TPageEditeur::Commande) {
        page = &PageCommande;
        panel = PanelConfigBC;
    } else if (f->page == TPageEditeur::Interface) {
        page = &PageInterface;
        panel = PanelConfigInt;
    }
    if (page->count >= page->Capacite())
        return false;
    QWidget* frame = f->cree(panel, module, Contexte());
    if (frame == nullptr)
        return false;
    frame->setObjectName(QString::fromStdString(f->prefixe) + QString::number(numero));
    if (frame->parentWidget() != panel)
        frame->setParent(panel);
    frame->move(0, 75);

    TSlotPage& s = page->places[page->count];
    s.frame = frame;
    NomsModule(module, s.genericName, s.userName);
    s.nomComposant = nomComposant;
    s.classe = classe;
    s.numeroModule = numero;
    ++page->count;
    return true;
}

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
        for (int j = 0; j < 3; ++j) {
            const std::string nom = "ModInt_" + std::to_string(j + 10);
            if (TModInt* m = hard->GetModInt(nom); m != nullptr && m->GetTypeModul() == 31)
                AjouteFrameModule(j, nom, TClasseModule::ModInt, m->GetTypeModul(), m);
        }
        const int n = config->GetNbAsservissements();
        for (int k = 0; k < n; ++k)
            if (auto* a = config->Find<TPl_Asservissement>("ASSERV_" + std::to_string(k)))
                AjouteFrameAsservissement(k, PageAsserv.count, a);
    }

    bool panneauMontre = false;
    auto prepare = [&](TPageSlots& page, ControlesPage& c, QWidget* panel, QToolButton* btn, QLabel* txt, QLabel* img) {
        page.index = 0;
        if (page.count != 0) {
            AffichePage(0, page, c.precedent, c.label, c.suivant);
            if (!panneauMontre) {
                panel->show();
                panneauMontre = true;
            }
        } else {
            btn->hide();
            txt->hide();
            img->hide();
        }
    };
    prepare(PageCommande, CtrlBC, PanelConfigBC, BtnParaModCde, TxtParaModCde, ImgParaModCde);
    prepare(PagePuissance, CtrlBP, PanelConfigBP, BtnParaModPui, TxtParaModPui, ImgParaModPui);
    prepare(PageInterface, CtrlInt, PanelConfigInt, BtnParaModInt, TxtParaModInt, ImgParaModInt);

    PageAsserv.index = 0;
    AffichePageAsservissements();
}
