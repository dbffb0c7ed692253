#pragma once
// The help window under test: a sketch that records every call it is given
// (and still draws), the main window's bounds fixed, German texts; the window
// and the sketch are removed again after each test.

#include "common/ClassSkizze.h"
#include "common/Sprache.h"
#include "help/MsgHelp.h"
#include "storage/EinstStruct.h"
#include "storage/Einstellungen.h"

#include <QDir>
#include <QImage>
#include <QRect>
#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

// Run by hand, outside ctest, the icon sheets are the build tree's.
inline const bool HilfeBilderOrdner = [] {
    if (qEnvironmentVariableIsEmpty("NORLU_PROG_DIR"))
        qputenv("NORLU_PROG_DIR", QDir(QStringLiteral(NORLU_TEST_OUT_DIR "/../Norlu")).absolutePath().toLocal8Bit());
    return true;
}();

// Every help code with a page and the page size it asks for.
struct HilfeSeitenGroesse
{
    int32_t code, breite, hoehe;
};
inline const std::vector<HilfeSeitenGroesse> &HilfeSeitenGroessen()
{
    static const std::vector<HilfeSeitenGroesse> g = {
        {1, 400, 270},  {2, 400, 350},  {3, 400, 470},  {4, 400, 500},  {5, 460, 460},  {6, 560, 460},
        {7, 400, 250},  {8, 320, 310},  {9, 280, 190},  {10, 340, 310}, {11, 260, 330}, {12, 280, 190},
        {14, 300, 260}, {15, 380, 380}, {16, 260, 300}, {17, 280, 350}, {18, 370, 340}, {19, 300, 340},
        {20, 250, 250}, {21, 250, 250}, {22, 450, 250}, {23, 300, 400}, {24, 350, 510}, {25, 450, 180},
        {26, 250, 250}, {27, 300, 400}, {28, 400, 360}, {29, 320, 210}, {31, 300, 260}, {32, 400, 240},
        {33, 410, 440}, {34, 400, 390}, {37, 400, 420}, {38, 320, 290}, {39, 500, 410}, {40, 400, 470},
        {42, 380, 330}, {43, 560, 260}, {45, 400, 270}, {46, 560, 280}, {48, 320, 300}, {49, 500, 410},
        {50, 500, 410},
    };
    return g;
}

// Calls as text: "O x,y", "Z <command>", "T <first>|<second>", "H x,y", "I w,h".
// Calls the sketch makes itself (an origin command, the sort digits) are not
// the page's and are not recorded.
class AufnahmeSkizze : public ClassSkizze
{
public:
    QStringList Aufrufe;

    void Zeichne(const QString &befehle) override
    {
        if (mInnen == 0)
            Aufrufe << "Z " + befehle;
        ++mInnen;
        ClassSkizze::Zeichne(befehle);
        --mInnen;
    }
    void OriginPos(int32_t x, int32_t y) override
    {
        if (mInnen == 0)
            Aufrufe << QStringLiteral("O %1,%2").arg(x).arg(y);
        ClassSkizze::OriginPos(x, y);
    }
    void Z_SortText(const QString &erste, const QString &zweite) override
    {
        Aufrufe << "T " + erste + "|" + zweite;
        ++mInnen;
        ClassSkizze::Z_SortText(erste, zweite);
        --mInnen;
    }
    void Z_NutzenHotspot(int32_t x, int32_t y) override
    {
        Aufrufe << QStringLiteral("H %1,%2").arg(x).arg(y);
        ++mInnen;
        ClassSkizze::Z_NutzenHotspot(x, y);
        --mInnen;
    }
    void Init(int32_t w, int32_t h, ClassCanvas *canvas) override
    {
        Aufrufe << QStringLiteral("I %1,%2").arg(w).arg(h);
        ClassSkizze::Init(w, h, canvas);
    }

    // Only the drawing commands, in order.
    QStringList Befehle() const
    {
        QStringList b;
        for (const QString &a : Aufrufe)
            if (a.startsWith("Z "))
                b << a.mid(2);
        return b;
    }

private:
    int mInnen = 0;
};

class HilfeFixture : public ::testing::Test
{
protected:
    AufnahmeSkizze sk;
    ClassSkizze *alteSkizze = nullptr;
    QtMessageHandler alterFilter = nullptr;
    static inline QtMessageHandler gAlterFilter = nullptr;

    void SetUp() override
    {
        // The offscreen platform cannot pass a fixed window size on and says
        // so at every page; nothing here depends on it.
        alterFilter = qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext &k, const QString &text) {
            if (!text.contains(QLatin1String("propagateSizeHints")))
                gAlterFilter(typ, k, text);
        });
        gAlterFilter = alterFilter;
        Sprache(0);
        alteSkizze = Skizze;
        Skizze = &sk;
        HauptFensterGrenzen = [] { return QRect(0, 0, 801, 601); };
    }
    void TearDown() override
    {
        MsgHelpEntfernen();
        Skizze = alteSkizze;
        HauptFensterGrenzen = nullptr;
        Sprache(0);
        qInstallMessageHandler(alterFilter);
    }

    static void Sprache(int32_t spr)
    {
        Einst.Spr = spr;
        SprachTexteSetzen();
        if (MsgHelp *h = MsgHelpFenster())
            h->SpracheEinstellen();
    }

    // The calls one help code makes, from a fresh recording.
    QStringList Seite(int32_t code)
    {
        sk.Aufrufe.clear();
        MsgHelpFenster()->Help(code);
        return sk.Aufrufe;
    }

    // The drawing commands of one help code.
    QStringList Befehle(int32_t code)
    {
        Seite(code);
        return sk.Befehle();
    }

    // Pixels inside the picture's black frame that are not white.
    static int Gezeichnet(const QImage &b)
    {
        int n = 0;
        for (int y = 1; y < b.height() - 2; ++y)
            for (int x = 1; x < b.width() - 2; ++x)
                n += (b.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        return n;
    }
};
