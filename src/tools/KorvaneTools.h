// Hexadecimal text helpers shared by every layer: files, device images and serial frames
// all write numbers as upper-case hex of an exact width.
#pragma once

#include <string>
#include <string_view>

bool HexVersOctet(std::string_view texte, unsigned char* octet);
bool HexVersMot(std::string_view texte, int* mot);
std::string OctetVersHex(unsigned char octet);
std::string MotVersHex(int mot);
int IndexDansListe(std::string_view texte, const std::string* liste, int nombre);
