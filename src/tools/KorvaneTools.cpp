/*
 * Converts between numbers and upper-case hex text of a fixed width, and finds a string's position
 * in a list. The word functions are built on the byte functions.
 */
#include "KorvaneTools.h"

namespace {

// Only upper-case digits count: 'a' gives -1, so "1f" is refused by HexVersOctet.
int ValeurChiffre(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

const char kChiffres[] = "0123456789ABCDEF";

} // namespace

bool HexVersOctet(std::string_view texte, unsigned char* octet)
{
    if (texte.size() != 2)
        return false;
    const int haut = ValeurChiffre(texte[0]);
    if (haut < 0)
        return false;
    // The devices' tools stored the high digit before testing the low one; callers that
    // reuse the byte after a failure rely on it.
    *octet = static_cast<unsigned char>(haut * 16);
    const int bas = ValeurChiffre(texte[1]);
    if (bas < 0)
        return false;
    *octet = static_cast<unsigned char>(*octet + bas);
    return true;
}

bool HexVersMot(std::string_view texte, int* mot)
{
    if (texte.size() != 4)
        return false;
    unsigned char haut = 0, bas = 0;
    // Example: "01FF" gives bytes 1 and 255, so 1*256+255 = 511. On failure *mot is left as it
    // was.
    if (!HexVersOctet(texte.substr(0, 2), &haut) || !HexVersOctet(texte.substr(2, 2), &bas))
        return false;
    *mot = haut * 256 + bas;
    return true;
}

std::string OctetVersHex(unsigned char octet)
{
    return {kChiffres[octet >> 4], kChiffres[octet & 0x0F]};
}

std::string MotVersHex(int mot)
{
    // Only the low 16 bits are written: 0x12345 gives "2345".
    return OctetVersHex(static_cast<unsigned char>((mot >> 8) & 0xFF))
         + OctetVersHex(static_cast<unsigned char>(mot & 0xFF));
}

int IndexDansListe(std::string_view texte, const std::string* liste, int nombre)
{
    if (liste == nullptr)
        return -1;
    for (int i = 0; i < nombre; ++i)
        if (liste[i] == texte)
            return i;
    return -1;
}
