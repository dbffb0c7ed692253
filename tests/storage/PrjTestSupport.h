/*
 * Provides TestPrj, a small project record, and PrjAttrappe, whose Verbinden binds the PrjDaten
 * hooks and ButZurueckEnabled. The row hooks read and set Gewaehlt over Zeilen, the dictionary
 * hooks move TestPrj to and from DictPrj, and the processing hooks append to Ablauf. Tests can
 * then check row selection, file contents and the order of read, compute, show and back steps.
 */
#pragma once
// A stand-in for the project record and the recent-project list, wired into the
// storage seams, for the project-file, undo and autosave tests.

#include "common/Dict.h"
#include "storage/DatenDicts.h"
#include "storage/PrjDaten.h"
#include "storage/Zurueck.h"
#include "support/TestDateien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <memory>
#include <vector>

struct TestPrj
{
    QString Name = "Neu";
    int32_t GroesseX = 100000;
    // Written as the Geändert entry; the undo tests change it to make a new state.
    QString Geaendert = "16.12.2026 10:00:00";
};

struct PrjAttrappe
{
    std::shared_ptr<TestPrj> Akt = std::make_shared<TestPrj>();
    std::vector<std::pair<QString, QString>> Zeilen; // folder, name
    // -1 means no row; GewaehlteZeile returns false for it and for any index outside Zeilen.
    int Gewaehlt = -1;
    QStringList Ablauf;
    bool ZurueckAn = false;
    bool SpeichernAn = false;

    void Verbinden()
    {
        PrjDaten.GewaehlteZeile = [this](QString &o, QString &n) {
            if (Gewaehlt < 0 || Gewaehlt >= static_cast<int>(Zeilen.size()))
                return false;
            o = Zeilen[static_cast<size_t>(Gewaehlt)].first;
            n = Zeilen[static_cast<size_t>(Gewaehlt)].second;
            return true;
        };
        PrjDaten.ZeileWaehlen = [this](const QString &o, const QString &n) {
            // With duplicate rows the last match wins; with no match Gewaehlt is left unchanged.
            for (size_t i = 0; i < Zeilen.size(); ++i)
                if (Zeilen[i].first == o && Zeilen[i].second == n)
                    Gewaehlt = static_cast<int>(i);
        };
        PrjDaten.Vorhanden = [this] { return Akt != nullptr; };
        PrjDaten.DictErstellen = [this] {
            // Cleared first, so the dictionary holds exactly these seven entries in this order.
            DictPrj.Clear();
            DictPrj.Set("Norlu_Projekt", "---");
            DictPrj.Set("Geändert", Akt->Geaendert);
            DictPrj.Set("PrjDat_Anf", "---");
            DictPrj.Set("P_Name", Akt->Name);
            DictPrj.Set("P_GrX", Akt->GroesseX);
            DictPrj.Set("PrjDat_End", "---");
            DictPrj.Set("END----", "---");
        };
        PrjDaten.AusDictLesen = [this] {
            // A new record on every read, so fields missing from the dictionary get TestPrj's
            // defaults.
            Akt = std::make_shared<TestPrj>();
            Akt->Name = DictPrj.Value("P_Name", "Neu");
            Akt->GroesseX = DictPrj.Int("P_GrX", 100000);
            Akt->Geaendert = DictPrj.Value("Geändert");
            Ablauf << "gelesen";
        };
        PrjDaten.Berechnen = [this] { Ablauf << "berechnet"; };
        PrjDaten.Anzeigen = [this] { Ablauf << "angezeigt"; };
        PrjDaten.NachZurueck = [this] { Ablauf << "zurück"; };
        ButZurueckEnabled = [this](bool an) { ZurueckAn = an; };
    }
};

