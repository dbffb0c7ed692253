#pragma once
// The file panel on its own, headless, on a program tree in a temporary
// folder: <tmp>/Eltern/Norlu/ is the program folder, <tmp>/Eltern/PRJ/ the
// default project folder. Projects are told apart by their description.

#include "app/Norlu.h"
#include "app/Pfade.h"
#include "common/Sprache.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjDatenAnbinden.h"
#include "model/project/PrjPanels.h"
#include "model/tools/ClassMaschine.h"
#include "panels/files/Container_Datei.h"
#include "storage/DatenDicts.h"
#include "storage/DictDatei.h"
#include "storage/EinstStruct.h"
#include "storage/Geaendert.h"
#include "storage/PrjDatei.h"
#include "support/ScriptDialoge.h"
#include "support/TestDateien.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

class DateiPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir().mkpath(tmp.filePath("Eltern/Norlu/Dat"));
        PfadeSetzen(tmp.filePath("Eltern/Norlu"));
        QDir().mkpath(PfadPrj);
        PfadProjekt = PfadPrj;
        AktMasch = std::make_shared<ClassMaschine>(0);
        PrjDatenAnbinden();
        NeuesPrj();
        panel = std::make_unique<Container_Datei>();
        ContDatei = panel.get();
        panel->HakenInstallieren();
        // What the main window hands the panels of a project shown.
        PrjPanels.PrjWerteAnzeigen = PrjWerteAnzeigen;
        panel->SpracheEinstellen();
    }
    void TearDown() override { panel.reset(); }

    static ScriptDialoge &Skript() { return *ScriptDialoge::Aktiv(); }

    // A project file whose description names it.
    static void Projekt(const QString &pfad, const QString &beschreibung)
    {
        const auto alt = AktPrj;
        AktPrj = std::make_shared<ClassPrj>();
        AktPrj->Beschreibung = beschreibung;
        AktPrj->DictErstellen();
        DictSchreiben(DictPrj, pfad);
        AktPrj = alt;
    }
    QString Prj(const QString &datei) const { return PfadPrj + datei; }

    // The rows as "folder|name".
    QStringList Zeilen() const
    {
        QStringList z;
        for (int32_t i = 0; i < panel->ZeilenAnzahl(); ++i) {
            QString o, n;
            panel->Zeile(i, o, n);
            z << o + "|" + n;
        }
        return z;
    }
    static QString Geladen() { return AktPrj ? AktPrj->Beschreibung : QString("<kein>"); }

    QTemporaryDir tmp;
    std::unique_ptr<Container_Datei> panel;
};

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
