/*
 * Feeds bytes to the program's project loading. FuzzProjektOeffnen binds the tool and project
 * data, points the project list's chosen row at the fixed file Datei names, writes the bytes there
 * and loads it. FuzzProjektImportieren reads that same file again, so it needs an earlier
 * FuzzProjektOeffnen.
 */
#include "FuzzProjekt.h"

#include "FuzzUmgebung.h"

#include "app/Pfade.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjDatenAnbinden.h"
#include "model/tools/ClassWkz.h"
#include "model/tools/WkzDatenAnbinden.h"
#include "storage/DatenDicts.h"
#include "storage/PrjDaten.h"
#include "storage/DictDatei.h"
#include "storage/PrjDatei.h"

namespace {

QString Datei() { return PfadPrj + "Fuzz" + PrjEndung; }

} // namespace

bool FuzzProjektOeffnen(const QByteArray &datei)
{
    WkzDatenAnbinden();
    PrjDatenAnbinden();
    PrjDaten.GewaehlteZeile = [](QString &ordner, QString &name) {
        ordner = PfadPrj;
        name = QStringLiteral("Fuzz");
        return true;
    };
    FuzzDateiSchreiben(Datei(), datei);
    return PrjLaden();
}

bool FuzzProjektImportieren()
{
    if (DatenDateiLesen(Datei(), "Projekt", DictPrj) != DateiStatus::Gelesen || AktPrj->DictGrpAuslesen("Fuzz") != 0)
        return false;
    AktPrj->WkzVerwendet();
    AktPrj->WkzBereichErmitteln();
    AktPrj->Refresh();
    return true;
}

void FuzzGeneratorWerkzeuge()
{
    // WkzListe must hold indexes 3 and 4.
    ClassWkz &fraeser = *WkzListe[3];
    fraeser.WkzTyp(3);
    fraeser.Radius = 3000;
    ClassWkz &saege = *WkzListe[4];
    saege.WkzTyp(5);
    saege.Radius = 300;
    saege.VorgTiefe = 2000;
    saege.VorgAbstechen = 1000;
}
