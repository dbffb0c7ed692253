/*
 * Reads stroke fonts from the font folder and appends each one that was read to FontListe.
 * StartFontsLaden passes every name in StartFonts to FontLaden, in their order.
 */
#include "storage/FontLaden.h"

#include "app/Pfade.h"
#include "common/Dict.h"
#include "common/Protokoll.h"
#include "model/text/FontListe.h"
#include "storage/DictDatei.h"

void FontLaden(const QString &name)
{
    const QString pfad = PfadFont + name + ".nuf";
    Dict d;
    QString fehler;
    const DateiStatus s = DatenDateiLesen(pfad, "Font", d, &fehler);
    // Only a read error leaves a protocol line; every other status that is not Gelesen returns
    // without one.
    if (s == DateiStatus::Fehler)
        ProtokollZeile("Lesefehler " + pfad + " " + fehler);
    if (s != DateiStatus::Gelesen)
        return;
    auto font = std::make_shared<ClassFont>();
    font->FontName = name;
    font->FontDictLaden(d);
    FontListe.push_back(std::move(font));
}

void StartFontsLaden()
{
    for (const char *name : StartFonts)
        FontLaden(QString::fromLatin1(name));
}
