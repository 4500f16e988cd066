// Services the editor's commands take from elsewhere, replaceable by tests.
#pragma once

#include <functional>
#include <string>

class QWidget;
class TListeAsservissements;
class TPl_Asservissement;

// The interlock chooser of the add command: shown modally with `owner`, it answers the
// chosen definition of the library (not owned), or null when the user cancelled. The
// chooser may reload the library from another folder. Tests put their own in its place.
using TChoixAsservissement =
    std::function<TPl_Asservissement*(QWidget* owner, TListeAsservissements* bibliotheque, int langue)>;
TChoixAsservissement& ChoixAsservissementEditeur();


// The clock a save stamps the configuration with: local date and time as a day count from
// 30 Dec 1899. Tests put a fixed one in its place to compare two saves byte for byte.
std::function<double()>& HorlogeEditeur();
