// The list of the Quarnel keypad's pads, read from the maker's pad file ("Pads.ini"):
// sections "PAD6_<n>" (6-key pads) and "PAD10_<n>" (10-key pads), n = 0, 1, ... up to the
// first missing number, each with the pad's name per language and its picture "FILENAME".
// The file is read only when the maker-origin check accepts it.
#pragma once

#include <QStringList>
#include <QObject>

#include <string>
#include <vector>

#include "IniFile.h"
#include "Pl_ReglesModules.h"

class TPL_GestionPads : public QObject {
    Q_OBJECT
public:
    explicit TPL_GestionPads(QObject* owner = nullptr);

    // 1 when the file was accepted and read into both lists, 0 when the origin check
    // refused it (nothing changes then).
    int ChargePads(const std::string& chemin, int langue);
    // The program's own pad file, "Images\Touches\Pads.ini".
    int ChargePadsProgramme(int langue);

    // The "FILENAME" of section "PAD10_<n>" (kind 1) or "PAD6_<n>" (any other kind); empty
    // when the value is missing or no file was accepted.
    std::string GetFichierPad(int n, int genre) const;
    // The smallest section number whose "FILENAME" equals the name exactly (letter case
    // included), scanning up to the first missing section; -1 when none.
    int GetIndexPad(const std::string& nom, int genre) const;
    // Pad names in the chosen language, in file order (kept by this object).
    const QStringList& GetListePads(int genre) const;

    // A section without the language's key is not listed, so item numbers and section
    // numbers can differ: these translate between them (-1 when there is no such item or
    // section in the list).
    int SectionDeLigne(int ligne, int genre) const;
    int LigneDeSection(int section, int genre) const;

    // The listed pads of a kind as the configuration's rules read them.
    TPadsQuarnel PourRegles(int genre) const;

    std::string CheminPads; // the accepted file, empty until then

private:
    static bool Genre10(int genre) { return genre == 1; }

    // The text as accepted: later reads do not go back to a file that may have changed
    // since the check.
    TIniFile ini_;
    bool charge_ = false;
    QStringList ListePad6;
    QStringList ListePad10;
    std::vector<int> sections6_;
    std::vector<int> sections10_;
};
