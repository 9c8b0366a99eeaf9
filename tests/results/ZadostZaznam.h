/*
 * Supplies one filled request and, separately, the exact bytes that saving it has to produce.
 * Neither function is derived from the other, so the storage test can compare the writer with the
 * bytes and the reader with the fields. A field added to the request therefore needs its value in
 * one and its key, in the writer's order, in the other. Each call builds a new value, so a test
 * may change its copy freely.
 */
#pragma once
// A request as the tests fill it in, and its ".zad" file written by hand from the key list
// (windows-1250, CR LF).

#include "results/SouborZadosti.h"

#include <QByteArray>

// The texts printed on the front page differ from one another, because the drawing test expects
// exactly one hit for each. OverCP = false is the "č.e." case and gives 0 under both OverCP and
// OverCE in the file.
inline TZadost VzorZadosti()
{
    TZadost Z;
    Z.KatKraj = QStringLiteral("Jihomoravský kraj");
    Z.KatUrad = QStringLiteral("Brno-město");
    Z.CisloGP = QStringLiteral("123-45/2024");
    Z.KatUz = QStringLiteral("Veveří");
    Z.CisloPM = QStringLiteral("123/2024");
    Z.OverPrijmeni = QStringLiteral("Novák");
    Z.OverJmeno = QStringLiteral("Jan");
    Z.OverTitP = QStringLiteral("Ing.");
    Z.OverTitZa = QStringLiteral("Ph.D.");
    Z.OverDatNar = QStringLiteral("1.2.1970");
    Z.OverAdr = QStringLiteral("Údolní");
    Z.OverCP = false;
    Z.OverCPCE = QStringLiteral("15");
    Z.OverCO = QStringLiteral("7a");
    Z.OverObecCast = QStringLiteral("Stránice");
    Z.OverObec = QStringLiteral("Brno");
    Z.OverPSC = QStringLiteral("602 00");
    Z.OverCislo = QStringLiteral("1234/95");
    Z.OverTel = QStringLiteral("+420 777 123 456");
    Z.OverID = QStringLiteral("abc123d");
    Z.PrilGP = true;
    Z.PoplInkaso = true;
    Z.PoplCUctu = QStringLiteral("123456789/0100");
    Z.PoplPrevodem = false;
    Z.PoplHotove = true;
    Z.PrilOsvoboz = true;
    Z.PrilOsvobozPodle = QStringLiteral("§ 8 zákona");
    Z.MemoJine = {QStringLiteral("Žádám o urychlené vyřízení."), QStringLiteral("Děkuji.")};
    Z.CisloKU = QStringLiteral("610372");
    return Z;
}

// The file of VzorZadosti.
inline QByteArray VzorSouboruZadosti()
{
    // Two literals are split after an escape because a hex escape swallows all hex digits that
    // follow: "\xda" joined to "doln" would take the d as a digit. The memo is a count and then
    // lines numbered from 0. A blank line closes the section.
    return QByteArray("[Zadost15]\r\n"
                      "Verze=3\r\n"
                      "KatKraj=Jihomoravsk\xfd kraj\r\n"
                      "KatUrad=Brno-m\xecsto\r\n"
                      "CisloGP=123-45/2024\r\n"
                      "KatUz=Veve\xf8\xed\r\n"
                      "CisloPM=123/2024\r\n"
                      "OverPrijmeni=Nov\xe1k\r\n"
                      "OverJmeno=Jan\r\n"
                      "OverTitP=Ing.\r\n"
                      "OverTitZa=Ph.D.\r\n"
                      "OverDatNar=1.2.1970\r\n"
                      "OverAdr=\xda"
                      "doln\xed\r\n"
                      "OverCP=0\r\n"
                      "OverCE=0\r\n"
                      "OverCPCE=15\r\n"
                      "OverCO=7a\r\n"
                      "OverObecCast=Str\xe1nice\r\n"
                      "OverObec=Brno\r\n"
                      "OverPSC=602 00\r\n"
                      "OverCislo=1234/95\r\n"
                      "OverTel=+420 777 123 456\r\n"
                      "OverID=abc123d\r\n"
                      "PrilGP=1\r\n"
                      "PoplInkaso=1\r\n"
                      "PoplCUctu=123456789/0100\r\n"
                      "PoplPrevodem=0\r\n"
                      "PoplHotove=1\r\n"
                      "PrilOsvoboz=1\r\n"
                      "PrilOsvobozPodle=\xa7 8 z\xe1kona\r\n"
                      "MemoJinePoc=2\r\n"
                      "MemoJine0=\x8e\xe1"
                      "d\xe1m o urychlen\xe9 vy\xf8\xedzen\xed.\r\n"
                      "MemoJine1=D\xeckuji.\r\n"
                      "CisloKU=610372\r\n"
                      "\r\n");
}
