// Where the keys and lamps stand on the diagnostic pictures that scripts/pictures/
// keypad_diagnostics.py draws (Drenik_Advanced.bmp, ModCde_Sorvel_3.bmp,
// ModCde_Quarnel_3.bmp). The script holds the same numbers; a test checks the two agree by
// looking at the drawn pixels.
#pragma once

namespace DispositionDrenik {
constexpr int LargeurPhoto = 861, HauteurPhoto = 263;
constexpr int DecalageFacade = 431; // the front-panel half starts there
constexpr int ToucheX(int s) { return 60 + 50 * (s % 6); }
constexpr int ToucheY(int s) { return s < 6 ? 150 : 205; }
constexpr int CapteurX = 380, CapteurY = 40;
constexpr int RangeeStatutY = 105;
constexpr int ColonneStatutY(int i) { return 25 + 20 * i; }
constexpr int FacadeStatutX = DecalageFacade + ToucheX(5);
constexpr int FacadeStatutY(int i) { return 15 + 18 * i; }
} // namespace DispositionDrenik

namespace DispositionSorvel {
constexpr int LargeurPhoto = 775, HauteurPhoto = 332;
constexpr int ToucheX(int s) { return 90 + 80 * (s % 6); }
constexpr int ToucheY(int s) { return 90 + 80 * (s / 6); }
constexpr int StatutX(int i) { return 580 + 65 * i; }
constexpr int StatutY = 90;
constexpr int DefautX(int i) { return 570 + 30 * i; }
constexpr int DefautY = 250;
constexpr int PedaleX = 680, PedaleY = 170;
} // namespace DispositionSorvel

namespace DispositionQuarnel {
constexpr int LargeurPhoto = 662, HauteurPhoto = 441;
// The twenty picture keys: four rows of five.
constexpr int ToucheX(int k) { return 330 + 65 * (k % 5); }
constexpr int ToucheY(int k) { return 80 + 70 * (k / 5); }
// The pads, by their top left corner and size.
constexpr int Pave10X = 20, Pave10Y = 40, Pave10L = 240, Pave10H = 240;
constexpr int Pave6X = 20, Pave6Y = 295, Pave6L = 164, Pave6H = 91;
constexpr int CapteurX = 620, CapteurY = 30;
// Indicator lamps D1-D8 in two rows of four, D9-D15 in one row along the bottom.
constexpr int PetitX(int i) { return 330 + 70 * (i % 4); }
constexpr int PetitY(int i) { return 345 + 28 * (i / 4); }
constexpr int GrandX(int i) { return 60 + 80 * i; }
constexpr int GrandY = 412;
} // namespace DispositionQuarnel
