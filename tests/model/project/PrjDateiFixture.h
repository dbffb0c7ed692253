#pragma once
// A fixture's project saved to and loaded from a real file: the program's
// folders in a temporary folder, the project file bound to the model, and the
// recent-project list's selected row at ordner + name.

#include "app/Pfade.h"
#include "model/project/PrjDatenAnbinden.h"
#include "storage/PrjDaten.h"
#include "storage/PrjDatei.h"
#include "storage/Zurueck.h"

#include <QDir>
#include <QTemporaryDir>

template <class Basis>
class MitPrjDatei : public Basis
{
protected:
    QTemporaryDir dir;
    QString ordner, name = "Rund";

    void SetUp() override
    {
        Basis::SetUp();
        PfadProg = dir.path() + "/Norlu/Prog/";
        PfadDat = PfadProg + "Dat/";
        PfadPrj = dir.path() + "/Norlu/PRJ/";
        QDir().mkpath(PfadDat);
        QDir().mkpath(PfadPrj);
        ordner = PfadPrj;
        PrjDatenAnbinden();
        PrjDaten.GewaehlteZeile = [this](QString &o, QString &n) {
            o = ordner;
            n = name;
            return true;
        };
    }

    QString Datei() const { return ordner + name + PrjEndung; }
};
