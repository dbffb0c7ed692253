#pragma once
// What every fuzz target shares: the registry of targets, one program folder
// tree in a temporary folder, dialogs that answer no, and the helpers that
// hand the fuzzer's bytes to a reader the way the program gets them.
//
// A target is one file in ziele/ whose name is the target's name:
//
//   NORLU_FUZZ_ZIEL(Name)
//   {
//       // eingabe: the bytes, as a file or a line would carry them
//   }
//
// Built with NORLU_FUZZ it becomes the libFuzzer program fuzz_Name; in every
// build it is also compiled into test_fuzz, which runs its seeds and kept
// inputs (corpus/Name, regressions/Name).

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

using FuzzFunktion = void (*)(const QByteArray &eingabe);

struct FuzzZielEintrag
{
    const char *Name;
    FuzzFunktion Funktion;
};

// Called by NORLU_FUZZ_ZIEL before main; the result only gives the registration a value.
bool FuzzZielAnmelden(const char *name, FuzzFunktion funktion);
const std::vector<FuzzZielEintrag> &FuzzZiele();
// The target of that name, null when none.
FuzzFunktion FuzzZielSuchen(const QString &name);

// Once per process; later calls do nothing. Creates a Qt application when
// none exists, lays out the program folders in a temporary folder, installs
// the dialogs and loads the program's fonts.
void FuzzEinrichten();

// The state every input starts from: empty protocol and error lists, no
// modified flag, no closing, German texts, the program's fonts in FontListe,
// a fresh tool list and machine 0, no driver, no panels' hooks.
void FuzzZuruecksetzen();

// Writes the bytes as the file at pfad. A write that fails ends the process:
// the target would test nothing.
void FuzzDateiSchreiben(const QString &pfad, const QByteArray &daten);

// The whole file at pfad; a file that cannot be read ends the process.
QByteArray FuzzDateiInhalt(const QString &pfad);

// Writes the input as the data file, then loads and saves it twice. Both saves
// must succeed, and the second must write what the first wrote: what a save
// keeps is what the next start reads.
void FuzzLadenSpeichern(const QString &datei, const QByteArray &eingabe, const std::function<void()> &laden,
                        const std::function<bool()> &speichern);

// A property the target checks after reading. A false one ends a fuzzer's
// process with the message, so the fuzzer keeps the input; elsewhere (the
// regression test) it throws FuzzBefund.
void FuzzPruefen(bool bedingung, const char *was);
struct FuzzBefund
{
    const char *Was;
};
// True in a fuzzer's process.
inline bool FuzzImFuzzer = false;

// The source folder's resources (fonts), for the seed generator and the targets.
QString FuzzRessourcen();

#ifdef NORLU_LIBFUZZER
#include <cstddef>
#include <cstdint>
#define NORLU_FUZZ_EINSTIEG(name)                                                                          \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)                             \
    {                                                                                                      \
        FuzzImFuzzer = true;                                                                               \
        FuzzEinrichten();                                                                                  \
        FuzzZiel_##name(QByteArray(reinterpret_cast<const char *>(daten), static_cast<qsizetype>(groesse))); \
        return 0;                                                                                          \
    }
#else
#define NORLU_FUZZ_EINSTIEG(name)
#endif

#define NORLU_FUZZ_ZIEL(name)                                                                              \
    static void FuzzZiel_##name(const QByteArray &eingabe);                                                \
    [[maybe_unused]] static const bool FuzzAngemeldet_##name = FuzzZielAnmelden(#name, FuzzZiel_##name);   \
    NORLU_FUZZ_EINSTIEG(name)                                                                              \
    static void FuzzZiel_##name(const QByteArray &eingabe)
