#include "help/MsgHelp.h"

#include "common/ClassCanvas.h"
#include "common/ClassSkizze.h"
#include "common/ClassStdButton.h"
#include "common/Sprache.h"
#include "common/Zahl.h"
#include "help/HilfeSchritt.h"
#include "storage/Einstellungen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>

#include <algorithm>

namespace {

QPointer<MsgHelp> gMsgHelp;

constexpr int32_t MinGroesse = 250;
constexpr int32_t MaxGroesse = 32000;
constexpr int32_t OkStreifen = 30; // the strip below the canvas that holds "OK"

// Keeps [pos, pos + laenge) inside [anfang, ende); when it does not fit, its
// start stays visible.
int32_t InBereich(int32_t pos, int32_t laenge, int32_t anfang, int32_t ende)
{
    return std::max(anfang, std::min(pos, ende - laenge));
}

} // namespace

MsgHelp::MsgHelp(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    // A close by the system destroys the window; the next request makes a new
    // one. The window never keeps the program running on its own.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setModal(true);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(MinGroesse, MinGroesse);

    CanvHelp = new ClassCanvas(this);
    CanvHelp->setObjectName(QStringLiteral("CanvHelp"));
    CanvHelp->setFocusPolicy(Qt::NoFocus);
    CanvHelp->setGeometry(0, 0, MinGroesse, MinGroesse - OkStreifen);

    CButOk = new ClassCanvas(this);
    CButOk->setObjectName(QStringLiteral("CButOk"));
    CButOk->setFocusPolicy(Qt::NoFocus);
    CButOk->setGeometry(5, MinGroesse - OkStreifen, 100, 25);
    ButOk = std::make_unique<ClassStdButton>(CButOk);
    ButOk->SetCaption(QStringLiteral("OK"));
    CButOk->MouseDown = [](int32_t, int32_t) {
        if (QWidget *w = QApplication::focusWidget())
            w->clearFocus();
        return true;
    };
    // Wherever the press on OK is released.
    CButOk->MouseUp = [this](int32_t, int32_t) { hide(); };
    CButOk->MouseEnter = [this] { ButOk->SetMouseOver(true); };
    CButOk->MouseExit = [this] { ButOk->SetMouseOver(false); };

    MausPfeil = QStringLiteral("CD;P4;U;L+14,-14;O;L+6,-11;O;L+11,-6;L-5,-5;P1;O;S+14,-14;");
    SpracheEinstellen();
}

MsgHelp::~MsgHelp() = default;

void MsgHelp::SpracheEinstellen()
{
    MausKlick = "TZ," + SprachText("Klick;", "Click;");
    MausStrg = "TZ," + SprachText("[Strg];", "[Ctrl];");
}

void MsgHelp::keyPressEvent(QKeyEvent *e)
{
    // Return and Escape too: only OK closes the page.
    e->ignore();
}

void MsgHelp::Init(int32_t w, int32_t h)
{
    setWindowTitle(SprachText("Hilfe", "Help"));

    // Pages lower than the window's minimum keep it; the sketch is anchored
    // at the canvas's bottom, so the extra height stays blank above.
    const int32_t breite = std::clamp(w, MinGroesse, MaxGroesse);
    const int32_t hoehe = std::clamp(h + OkStreifen, MinGroesse, MaxGroesse);
    setFixedSize(breite, hoehe);
    CanvHelp->setGeometry(0, 0, breite, hoehe - OkStreifen);
    CButOk->move(5, hoehe - OkStreifen);

    QRect haupt = HauptFensterGrenzen ? HauptFensterGrenzen() : QRect();
    QScreen *schirm = haupt.isValid() ? QGuiApplication::screenAt(haupt.center()) : nullptr;
    if (!schirm)
        schirm = QGuiApplication::primaryScreen();
    const QRect frei = schirm ? schirm->availableGeometry() : QRect();
    if (!haupt.isValid())
        haupt = frei;
    int32_t links = ZuInt32(haupt.x() + haupt.width() * 0.5 - breite * 0.5);
    int32_t oben = ZuInt32(haupt.y() + haupt.height() * 0.5 - hoehe * 0.5);
    // Off the screen the page could not be closed: its only close control
    // would be out of reach. The title bar counts once the window has one.
    if (frei.isValid()) {
        const QRect rahmen = frameGeometry();
        const QRect innen = geometry();
        const int32_t rl = isVisible() ? innen.left() - rahmen.left() : 0;
        const int32_t ro = isVisible() ? innen.top() - rahmen.top() : 0;
        const int32_t rr = isVisible() ? rahmen.right() - innen.right() : 0;
        const int32_t ru = isVisible() ? rahmen.bottom() - innen.bottom() : 0;
        links = InBereich(links - rl, breite + rl + rr, frei.left(), frei.right() + 1) + rl;
        oben = InBereich(oben - ro, hoehe + ro + ru, frei.top(), frei.bottom() + 1) + ro;
    }
    setGeometry(links, oben, breite, hoehe);

    SkizzeErzeugen();
    Skizze->Init(w, h, CanvHelp);
    show();
}

void MsgHelp::Ausfuehren(const std::vector<HilfeSchritt> &schritte)
{
    SkizzeErzeugen();
    for (const HilfeSchritt &s : schritte) {
        switch (s.art) {
        case HilfeSchritt::Art::Ursprung:
            Skizze->OriginPos(s.x, s.y);
            break;
        case HilfeSchritt::Art::Befehl:
            Skizze->Zeichne(s.text);
            break;
        case HilfeSchritt::Art::SortText:
            Skizze->Z_SortText(s.text, s.text2);
            break;
        case HilfeSchritt::Art::Hotspot:
            Skizze->Z_NutzenHotspot(s.x, s.y);
            break;
        }
    }
}

void MsgHelp::Help(int32_t code)
{
    switch (code) {
    case 1: Init(400, 270); S_EingabeFeld(); S_Tiefe(); break;
    case 2: Init(400, 350); S_EingabeFeld(); S_EilTiefe(); break;
    case 3: Init(400, 470); S_EingabeFeld(); S_Schlicht(); break;
    case 4: Init(400, 500); S_Tasche(); break;
    case 5: Init(460, 460); S_EingabeFeld(); S_GanzSchl(); break;
    case 6: Init(560, 460); S_NachBearb(); break;
    case 7: S_WkzEing(); break; // sizes the window itself
    case 8: Init(320, 310); S_ZeichLin(); break;
    case 9: Init(280, 190); S_Verbind(); break;
    case 10: Init(340, 310); S_SchiebEndp(); break;
    case 11: Init(260, 330); S_SchiebPfad(); break;
    case 12: Init(280, 190); S_LoeschEndp(); break;
    case 13: break; // no page: the current picture again
    case 14: Init(300, 260); S_Buendig(0); break;
    case 15: Init(380, 380); S_EingabeFeld(); S_EckAussen(); break;
    case 16: Init(260, 300); S_EckInnen(); break;
    case 17: Init(280, 350); S_FrsPos(); break;
    case 18: Init(370, 340); S_EingabeFeld(); S_Perfor(); break;
    case 19: Init(300, 340); S_LinTeilen(); break;
    case 20: Init(250, 250); S_SortVorWeit(); break;
    case 21: Init(250, 250); S_SortAnfEnd(0); break;
    case 22: Init(450, 250); S_SortVorNachPf(); break;
    case 23: Init(300, 400); S_SortBelieb(); break;
    case 24: Init(350, 510); S_Text(); break;
    case 25: Init(450, 180); S_TextFrsPos(); break;
    case 26: Init(250, 250); S_SortAnfEnd(1); break;
    case 27: Init(300, 400); S_SortBelieb(); break;
    case 28: Init(400, 360); S_EingabeFeld(); S_Tiefe(); S_TextWkzDat(270); break;
    case 29: Init(320, 210); S_TextSortWkz(); break;
    case 30: break; // no page: the current picture again
    case 31: Init(300, 260); S_Buendig(0); break;
    case 32: Init(400, 240); S_WkzKor(); break;
    case 33: Init(410, 440); S_EingabeFeld(); S_Material(); break;
    case 34: Init(400, 390); S_Gruppe(); break;
    case 37: Init(400, 420); S_EingabeFeld(); S_EilTiefe(); S_TextWkzDat(330); break;
    case 38: Init(320, 290); S_SortWkzBer(); break;
    case 39: Init(500, 410); S_GrpSpez(); break;
    case 40: Init(400, 470); S_EingabeFeld(); S_WkzTyp(); break;
    case 42: Init(380, 330); S_PrjSpieg(); break;
    case 43: Init(560, 260); S_PrjZentr(); break;
    case 45: Init(400, 270); S_EingabeFeld(); S_TextHotSpot(); break;
    case 46: Init(560, 280); S_DatKopie(); break;
    case 48: Init(320, 300); S_NutzenMat(); break;
    case 49: Init(500, 410); break; // a blank page
    case 50: Init(500, 410); break; // a blank page
    default: return; // no page: nothing changes
    }
    if (Skizze)
        Skizze->Anzeigen();
}

MsgHelp *MsgHelpFenster()
{
    if (!gMsgHelp)
        gMsgHelp = new MsgHelp;
    return gMsgHelp;
}

void MsgHelpEntfernen()
{
    delete gMsgHelp.data();
}
