// Editing page of the Quarnel keypad: 20 pictogram keys, a 6-key and a 10-key pad chosen by
// name from the maker's pad list, 15 lamps of which the ten beside the 10-key pad may be
// given over to back-lighting, and the link to the display-message loop editor.
#pragma once

#include "App_frameclavier.h"
#include "TextTable.h"

#include <string>

class QCheckBox;
class QComboBox;
class TPL_GestionPads;

class TFrameQuarnel : public TFrameClavier {
    Q_OBJECT
public:
    // The configuration, the lists and the module are kept for the display-message editor
    // (none owned). The module's back-light byte is settled now, created when it has none.
    TFrameQuarnel(QWidget* owner, TConfig_Etendu* config, TListesElement* listes, TModCde* module);

    static const TModeleClavier& Table();

    void InitFrame(int langue, const QList<QPixmap>* images, const QStringList* noms) override;
    unsigned char ChargeModule(TModCde* module) override;
    void SauveModule(TModCde* module) override;

    void Combo_ChoixPad6Change();
    void Combo_ChoixPad10Change();
    void ChkRetroClick();
    void Label1Click();

    TextTable TexteRetro{2};
    unsigned char ValeurRetro = 255;
    QString NomPad6;
    QString NomPad10;
    TPL_GestionPads* GestionPads = nullptr;

    QCheckBox* ChkRetro = nullptr;
    QComboBox* Combo_ChoixPad6 = nullptr;
    QComboBox* Combo_ChoixPad10 = nullptr;
    TImage* ImgPad6 = nullptr;
    TImage* ImgPad10 = nullptr;
    TLabelLien* Label1 = nullptr;

protected:
    void InitCaptions() override;

private:
    void ChoixPad(int genre);
    void AfficheRetro();
    void ChargePad(int genre, TModCde* module, unsigned char position);

    TConfig_Etendu* config_;
    TListesElement* listes_;
    TModCde* module_;
};
