// Every seed and every kept input of each fuzz target runs through its reader,
// so a fault the fuzzer found stays fixed; and very large honest files, which
// the fuzzer's small inputs never reach, open in reasonable time.

#include "FuzzProjekt.h"
#include "FuzzUmgebung.h"

#include "app/Pfade.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/ClassPrj.h"
#include "model/text/ClassText.h"
#include "model/tools/ClassWkz.h"
#include "storage/DatenDicts.h"
#include "storage/DictDatei.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

namespace {

const QString FuzzOrdner = QStringLiteral(NORLU_FUZZ_DIR);

QStringList Dateien(const QString &ordner)
{
    QStringList r;
    const QDir d(ordner);
    for (const QString &f : d.entryList(QDir::Files, QDir::Name))
        r << d.filePath(f);
    return r;
}

// Runs one input; a broken property is a test failure. Returns the seconds taken.
double Lauf(FuzzFunktion f, const QByteArray &eingabe)
{
    QElapsedTimer uhr;
    uhr.start();
    try {
        f(eingabe);
    } catch (const FuzzBefund &b) {
        ADD_FAILURE() << b.Was;
    }
    return static_cast<double>(uhr.elapsed()) / 1000.0;
}

QByteArray Inhalt(const QString &pfad)
{
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
    return f.readAll();
}

// The fuzzer's own limit on one input.
constexpr double ProEingabeSekunden = 10.0;

} // namespace

TEST(FuzzZiele, EveryTargetHasSeedsAndEveryFolderATarget)
{
    ASSERT_GE(FuzzZiele().size(), 9u);
    QSet<QString> namen;
    for (const auto &z : FuzzZiele()) {
        namen << QString::fromLatin1(z.Name);
        EXPECT_FALSE(Dateien(FuzzOrdner + "/corpus/" + z.Name).isEmpty()) << z.Name << " has no seeds";
    }
    // A folder without a target would be skipped without notice.
    for (const char *art : {"corpus", "regressions"})
        for (const QString &d : QDir(FuzzOrdner + "/" + art).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            EXPECT_TRUE(namen.contains(d)) << art << "/" << d.toStdString() << " belongs to no target";
}

TEST(FuzzZiele, SeedsAndKeptInputsRunClean)
{
    FuzzEinrichten();
    int anzahl = 0;
    for (const auto &z : FuzzZiele()) {
        const QStringList dateien = Dateien(FuzzOrdner + "/corpus/" + z.Name) +
                                    Dateien(FuzzOrdner + "/regressions/" + z.Name);
        for (const QString &datei : dateien) {
            SCOPED_TRACE(datei.toStdString());
            EXPECT_LT(Lauf(z.Funktion, Inhalt(datei)), ProEingabeSekunden);
            ++anzahl;
        }
    }
    EXPECT_GT(anzahl, 0);
}

namespace {

// Far above what these files take (about a second in a plain build), far below
// what a cost growing with the square of the size would take.
constexpr double GrenzeSekunden = 30.0;

// A project as the program writes it, with tool 1 a 3 mm cutter.
class GrosseDatei : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FuzzEinrichten();
        FuzzZuruecksetzen();
        ClassWkz &w = *WkzListe[1];
        w.WkzTyp(1);
        w.Radius = 1500;
        w.VorgTiefe = 2000;
    }

    static QByteArray Geschrieben()
    {
        AktPrj->DictErstellen();
        const QString pfad = PfadDat + "Gross.Norlu";
        EXPECT_TRUE(DictSchreiben(DictPrj, pfad));
        return FuzzDateiInhalt(pfad);
    }

    // Seconds the call took.
    template <typename F>
    static double Dauer(F f)
    {
        QElapsedTimer uhr;
        uhr.start();
        f();
        return static_cast<double>(uhr.elapsed()) / 1000.0;
    }
};

} // namespace

TEST_F(GrosseDatei, APathOf200000PointsOpensInSeconds)
{
    auto p = AktPrj->AddPfad();
    p->WkzNr(1);
    constexpr int32_t Punkte = 200000;
    for (int32_t i = 0; i < Punkte; ++i) {
        // A fine zigzag 200 mm long, as an import of a detailed drawing gives.
        auto v = std::make_shared<ClassVector>();
        v->X = 100000 + i;
        v->Y = (i % 2) * 1000 + 10000;
        p->CVec.push_back(v);
    }
    const QByteArray datei = Geschrieben();
    EXPECT_GT(datei.size(), 5'000'000);

    FuzzZuruecksetzen();
    bool ok = false;
    const double oeffnen = Dauer([&] { ok = FuzzProjektOeffnen(datei); });
    ASSERT_TRUE(ok);
    ASSERT_EQ(AktPrj->LastPfad(), 0);
    EXPECT_EQ(AktPrj->ClsPfad[0]->CVec.size(), size_t(Punkte));
    EXPECT_FALSE(AktPrj->ClsPfad[0]->CLin.empty());
    const double importieren = Dauer([&] { ok = FuzzProjektImportieren(); });
    ASSERT_TRUE(ok);
    ASSERT_EQ(AktPrj->LastPfad(), 1);
    EXPECT_EQ(AktPrj->ClsPfad[1]->CVec.size(), size_t(Punkte));
    EXPECT_LT(oeffnen, GrenzeSekunden) << oeffnen;
    EXPECT_LT(importieren, GrenzeSekunden) << importieren;
}

TEST_F(GrosseDatei, AText18000CharactersLongOpensInSeconds)
{
    auto t = AktPrj->AddText();
    t->WkzNr(1);
    QString txt;
    for (int i = 0; i < 18000; ++i)
        txt += QChar(u'A' + i % 26);
    t->Txt = txt;
    AktPrj->TextGruppeNeu(*t);
    AktPrj->NummeriereTexte();
    const QByteArray datei = Geschrieben();

    FuzzZuruecksetzen();
    bool ok = false;
    const double oeffnen = Dauer([&] { ok = FuzzProjektOeffnen(datei); });
    ASSERT_TRUE(ok);
    ASSERT_EQ(AktPrj->LastText(), 0);
    EXPECT_EQ(AktPrj->ClsText[0]->Txt.size(), 18000);
    EXPECT_FALSE(AktPrj->ClsText[0]->ClsPfad.empty());
    const double importieren = Dauer([&] { ok = FuzzProjektImportieren(); });
    ASSERT_TRUE(ok);
    ASSERT_EQ(AktPrj->LastText(), 1);
    EXPECT_FALSE(AktPrj->ClsText[1]->ClsPfad.empty());
    EXPECT_LT(oeffnen, GrenzeSekunden) << oeffnen;
    EXPECT_LT(importieren, GrenzeSekunden) << importieren;
}
