/*
 * Fills the shared text and list globals from German/English pairs. Every choice goes through
 * Englisch, which reads Einst.Spr on each call, and the globals are set only here, so
 * SprachTexteSetzen must run again after the language changes for them to follow. Single texts and
 * most lists are replaced whole, while lists that other code also fills are overwritten entry by
 * entry.
 */
#include "common/Sprache.h"

#include "storage/EinstStruct.h"

namespace {

// Only the value 1 selects English; 0, 2 or any other number selects German.
bool Englisch()
{
    return Einst.Spr == 1;
}

// Returns the chosen list whole, so the global takes that list's size: for example seven tool
// types or thirteen copy fields.
QStringList Liste(bool englisch, const QStringList &deutsch, const QStringList &engl)
{
    return englisch ? engl : deutsch;
}

// Writes entries 0.. of an existing list, keeping its other entries and size
// (the list grows only when it is shorter than the entries written).
void EintraegeSchreiben(QStringList &liste, const QStringList &werte)
{
    while (liste.size() < werte.size())
        liste.append(QString());
    for (qsizetype i = 0; i < werte.size(); ++i)
        liste[i] = werte[i];
}

} // namespace

QString SprachText(const QStringList &paar)
{
    // Index 1 for English, 0 otherwise; a pair with only one entry gives "" in English, and an
    // empty pair gives "" in both languages.
    const qsizetype i = Englisch() ? 1 : 0;
    return i < paar.size() ? paar[i] : QString();
}

void SprachTexteSetzen()
{
    // These are the same characters as the header's initial values; the key handlers compare typed
    // keys against ChrCR, ChrEsc and the two arrow strings.
    ChrCtrlX = QString(QChar(24));
    ChrCR = QString(QChar(13));
    ChrEsc = QString(QChar(27));
    ChrPfeilUnten = QString(QChar(31));
    ChrPfeilOben = QString(QChar(30));

    TxtRefFehler = SprachText("Referenzfahrt fehlgeschlagen !", "Problems during Homing !");
    TxtAnfahren = SprachText("Anfahren", "Move to");
    TxtUebernehmen = SprachText("Übernehmen", "Apply");
    TxtAusgang = SprachText("Ausgang", "Output");
    TxtEingang = SprachText("Eingang", "Input");
    TxtWkzKorrektur = SprachText("Werkzeug-Korrektur", "Tool compensation");
    TxtEckenAussen = SprachText("Ecken Aussen abrunden", "Rounding outer corners");
    TxtEckenInnen = SprachText("Ecken Innen Freistechen", "Clear inside corners");
    TxtFrsPosition = SprachText("Fräs-Position", "Cutter position");
    TxtTiefe = SprachText("Tiefe", "Depht");
    TxtBreite = SprachText("Breite", "Width");
    TxtSeitenansicht = SprachText("Seitenansicht", "Side view");
    TxtAnsichtOben = SprachText("Ansicht von Oben", "Top view");
    TxtDurchmesser = SprachText("Durchmesser", "Diameter");
    TxtPrjZentrieren = SprachText("Projekt auf Material zentrieren", "Centering on material");
    TxtRaenderAnpassen = SprachText("Ränder Rechts/Oben anpassen", "Adjust borders right/top");
    TxtZentrieren = SprachText("Zentrieren", "Centering");
    TxtDrehenSpiegeln = SprachText("Drehen/Spiegeln", "Rotate/Mirroring");
    TxtWirklichLoeschen = SprachText(" wirklich LÖSCHEN", " really DELETE ") + " ???";
    TxtAbbrechen = SprachText("Abbrechen", "Abort");
    TxtVon = SprachText(" von ", " from ");
    TxtReihenfolge = SprachText("Reihenfolge", "Sequence");
    TxtFrsStart = SprachText("Fräsen Start", "Milling start");
    TxtLaserStart = SprachText("Laser Start", "Laser start");
    TxtKopiereDaten = SprachText("Kopiere Daten", "Copie Data");

    // Written by entry, so any entries beyond the two stay in the list.
    EintraegeSchreiben(TxtRandBezug, {SprachText("Zur Fräsbahn", "To milling path"),
                                      SprachText("Zur Kontur", "To the contour")});

    // ChrCR was assigned above, so the two sentences are joined by a carriage return.
    TxtImportFarben = SprachText(
        "Importierte Farben wurden noch nicht zu Werkzeugen übernommen !" + ChrCR + "Mach dies als Erstes !",
        "Imported colors have not yet been applied to tools !" + ChrCR + "Do this first !");

    // Any language number other than 1 reads as German, also for the lists.
    const bool en = Englisch();

    // Only entry 0 is written; entry 1, which the main window sets, and the empty entries 2 and 3
    // stay as they are.
    EintraegeSchreiben(TreiberNamen, {en ? "Off" : "Aus"});

    // Each short name keeps its trailing blank in both languages.
    TxtWkzTypKurz = Liste(en, {"Kontur ", "Frs ", "Sti ", "Rad ", "Boh ", "Säg ", "Las "},
                          {"Contour ", "Cut ", "Grv ", "Rad ", "Drl ", "Saw ", "Las "});
    TxtWkzTyp = Liste(en, {"Kontur", "Fräser", "Stichel", "Radiusfr.", "Bohrer", "Säge", "Laser"},
                      {"Contour", "Cutter", "Gravers", "RadiusCut", "Drill", "Saw", "Laser"});
    TxtTaschenArt = Liste(en, {"Aus", "Komplett", "Mit Inseln", "Erhaben", "Vertieft", "Spirale"},
                          {"Off", "Completly", "With isles", "Raised", "Deepened", "Helix"});
    TxtNeinJa = Liste(en, {"Nein", "Ja"}, {"No", "Yes"});
    TxtAusEin = Liste(en, {"Aus", "Ein"}, {"Off", "On"});
    TxtSonderPfad = Liste(en, {"Aus", "Mensur", "Raster", "Git-Hals"}, {"Off", "Mensur", "Grid", "Guit-Neck"});
    TxtNormalGedreht = Liste(en, {"Normal", "Gedreht"}, {"Standard", "Rotated"});
    TxtRefStatus = Liste(en, {"! Ohne Ref !", "Ref. OK"}, {"! No Homing !", "Homing OK"});

    // Written by entry, like TreiberNamen: the five names replace entries 0 to 4, and the list is
    // never shortened.
    EintraegeSchreiben(TxtFertigAbstech,
                       Liste(en, {"Aus", "Fertig-Rückwärts", "Abstech-Rückwärts", "Fertig-Vorwärts", "Abstech-Vorwärts"},
                             {"Off", "Ready-Reverse", "CutOff-Reverse", "Ready-Forward", "CutOff-Forward"}));
    EintraegeSchreiben(TxtFertigAbstechKurz,
                       Liste(en, {"Aus", "Fert-Rückw", "Abst-Rückw", "Fert-Vorw", "Abst-Vorw"},
                             {"Off", "Ready-Rev", "CutOff-Rev", "Ready-Forwd", "CutOf-Forw"}));

    TxtAbstechTiefe = Liste(en, {"Wie Abstechen", "Ganze Tiefe"}, {"Cutt. off", "Full depht"});
    // Thirteen names in each language, in the same order; both lists must keep this length and
    // order, because the index is the stored choice.
    TxtKopierFelder = Liste(en,
                            {"Werkzeug", "Tiefe", "Abstechen", "Eilzustellung", "Schlichten XY", "Schlichten Z",
                             "Vorschub", "Tasche", "Fräsposition", "Abrunden", "Freifräsen", "Nachbearbeit.",
                             "Beim Schlicht."},
                            {"Tool", "Depht", "Cutting off", "Express depth", "Finish XY", "Finish Z", "Feedrate",
                             "Mill pocket", "Mill position", "Rounding", "Free milling", "Postprocess.",
                             "When finish XY"});
    TxtMotorArt = Liste(en, {"Spindel", "Säge", "Laser"}, {"Spindle", "Saw", "Laser"});
    TxtSpeicherArt = Liste(en, {"Immer Erforderlich", "Bleibt gespeichert"}, {"Always required", "Remains saved"});
    TxtZentrierBezug = Liste(en, {"Auf Gesamt-Mat.", "Innerhalb Nutzen"}, {"On all material", "Within part"});
}
