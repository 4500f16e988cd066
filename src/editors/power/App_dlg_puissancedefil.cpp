/*
 * The frame for power modules with scrolling channels ties the day/night boxes of coupled lamp
 * rows to one shared flag, JNDefilement, fills the M_Power ratios when the module holds none, and
 * opens the sequence editor from the scrolling link. Couplee tells whether a row belongs to the
 * coupling at all; DansLeCouplage tells whether it takes part now. In the EnUsage coupling
 * ChangeModeSortie marks its row in ligneSuspendue_ so ChangeJN ignores the box change it makes
 * itself; otherwise that change spreads to the other coupled rows.
 */
#include "App_dlg_puissancedefil.h"

#include "App_dlg_configdefil.h"
#include "Pl_GestionParam.h"
#include "Pl_ModPui.h"
#include "PowerStageEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>

TFramePuissanceDefil::TFramePuissanceDefil(QWidget* parent, const TModelePuissance& modele)
    : TFramePuissance(parent, modele)
{
}

bool TFramePuissanceDefil::Couplee(int ligne) const
{
    return Sorties()[ligne].regle->lampeCouplee && regles_.couplage != TCouplageJN::Aucun;
}

bool TFramePuissanceDefil::DansLeCouplage(int ligne) const
{
    if (!Couplee(ligne))
        return false;
    if (regles_.couplage == TCouplageJN::Defilement)
        return MontreDefilement(ligne);
    const QComboBox* mode = Sorties()[ligne].Mode;
    // Outside the scrolling coupling a row takes part when its combo has a selection whose text is
    // not the unused-row caption.
    return mode->currentIndex() >= 0 && mode->currentText() != TPse(PowerStageEdit::LigneNonUtilisee);
}

void TFramePuissanceDefil::ChargeModule(TModPui* module)
{
    TFramePuissance::ChargeModule(module);
    if (module == nullptr)
        return;
    if (regles_.couplage == TCouplageJN::Defilement)
        ChargeJNDefilement(module);
    unsigned char jour = 0, nuit = 0;
    // When the module holds no ratios, the working copies seed the defaults and take back what
    // RatiosMPowerParDefaut returns.
    if (!module->GetRatioMPower(jour, nuit)) {
        jour = RatioJour;
        nuit = RatioNuit;
        RatiosMPowerParDefaut(module, Parametres, jour, nuit);
        RatioJour = jour;
        RatioNuit = nuit;
    }
}

void TFramePuissanceDefil::ChargeJNDefilement(const TModPui* module)
{
    JNDefilement = JourNuitDefilement(module, regles_, Maitre);
    for (int s = 0; s < Sorties().size(); ++s)
        if (Couplee(s) && Sorties()[s].JN != nullptr) {
            // The blocker keeps setChecked from reaching ChangeJN, so loading sets each box
            // without spreading it to the others.
            const QSignalBlocker bloque(Sorties()[s].JN);
            Sorties()[s].JN->setChecked(DansLeCouplage(s) && JNDefilement);
        }
}

void TFramePuissanceDefil::ChangeModeSortie(int ligne)
{
    if (!Couplee(ligne)) {
        TFramePuissance::ChangeModeSortie(ligne);
        return;
    }
    QCheckBox* jn = Sorties()[ligne].JN;
    if (regles_.couplage == TCouplageJN::EnUsage)
        ligneSuspendue_ = ligne;
    TFramePuissance::ChangeModeSortie(ligne);
    // The row's box follows the shared flag; on a Brakka a change of it carries the others.
    if (jn != nullptr)
        jn->setChecked(DansLeCouplage(ligne) && JNDefilement);
    ligneSuspendue_ = -1;
}

void TFramePuissanceDefil::ChangeJN(int ligne, bool coche)
{
    // Rows outside the coupling, and the row whose mode change is in progress, leave the shared
    // flag alone.
    if (!Couplee(ligne) || ligne == ligneSuspendue_)
        return;
    JNDefilement = coche;
    for (int s = 0; s < Sorties().size(); ++s)
        if (s != ligne && DansLeCouplage(s) && Sorties()[s].JN != nullptr)
            Sorties()[s].JN->setChecked(coche);
}

void TFramePuissanceDefil::OuvreConfigDefil()
{
    if (Module == nullptr)
        return;
    // The editor reads the modes and aliases from the module.
    SauveModule(Module);
    TAPP_ConfigDefil dialogue(this);
    dialogue.InitDialogue(Langue());
    dialogue.ChargeDefilements(Module, Canaux, 6);
    if (dialogue.exec() == QDialog::Accepted)
        dialogue.SauveDefilements(Module, Canaux, 6);
}
