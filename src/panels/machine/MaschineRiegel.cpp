// The configuration lock: the machine pages ask it before an edit; a closed
// lock says no and blinks its icon three times.

#include "panels/machine/Container_Maschine.h"

#include "app/Start.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ClassStdIcon.h"
#include "machine/MaschZustand.h"
#include "storage/AllesSpeichern.h"

bool Container_Maschine::RiegelEingabe()
{
    if (!DatenInitFertig)
        return true;
    if (mRiegelEingabe)
        return true;
    if (!ThreadRiegel.Laeuft()) {
        mBlinkSchritt = 0;
        ThreadRiegel.Run();
    }
    return false;
}

void Container_Maschine::SetRiegelEingabe(bool offen)
{
    mRiegelEingabe = offen;
    IcoRiegel->SetValue(offen);
}

void Container_Maschine::CIcoRiegel_MouseUp()
{
    if (Freigabe) {
        mRiegelEingabe = false;
        SetRiegelEingabe(false);
    } else {
        SetRiegelEingabe(!mRiegelEingabe);
    }
    AllesSpeichern(false);
}

void Container_Maschine::ThreadRiegel_Run()
{
    // Three cycles of open 150 ms, closed 150 ms.
    if (mBlinkSchritt >= 6) {
        ThreadRiegel.Stop();
        return;
    }
    Dict d;
    d.Set("Ico", mBlinkSchritt % 2 == 0 ? 1 : 0);
    ThreadRiegel.AddUserInterfaceUpdate(d);
    ++mBlinkSchritt;
    ThreadRiegel.Sleep(150);
}

void Container_Maschine::ThreadRiegel_UserInterfaceUpdate(const std::vector<Dict> &updates)
{
    for (const Dict &d : updates) {
        if (d.HasKey("Ico"))
            IcoRiegel->SetValue(d.Int("Ico", 0) != 0);
        KoopThreadsPoll();
    }
    // A blink ends on the lock's own picture, also when it opened meanwhile.
    if (!ThreadRiegel.Laeuft())
        IcoRiegel->SetValue(mRiegelEingabe);
}

void RiegelKnopfVerbinden(ClassStdButton &knopf, std::function<void()> aktion, std::function<bool()> frei)
{
    StdButtonVerbinden(knopf, std::move(aktion));
    ClassCanvas *c = knopf.Canvas;
    if (!c)
        return;
    ClassStdButton *b = &knopf;
    c->MouseEnter = [b, frei] {
        if (frei && !frei())
            return;
        if (MaschRiegelEingabe())
            b->SetMouseOver(true);
        else
            b->SetEnabled(false);
    };
    c->MouseExit = [b, frei] {
        b->SetEnabled(!frei || frei());
        b->SetMouseOver(false);
    };
}
