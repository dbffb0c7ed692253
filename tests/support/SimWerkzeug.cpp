// The simulator's tools: where they lie, what the spindle holds, and the
// record of takes, put-downs, cuts, measurements, lid and spindle.

#include "support/ControllerSimulator.h"

#include <cstdlib>

namespace {

// Half a millimetre: a station is taught to the hundredth.
bool Hier(const std::array<int32_t, 3> &a, const std::array<int32_t, 3> &b)
{
    for (size_t i = 0; i < 3; ++i)
        if (std::abs(int64_t(a[i]) - b[i]) > 500)
            return false;
    return true;
}

} // namespace

void ControllerSimulator::Buchen(Ereignis::Art art)
{
    m_Ereignisse.push_back({art, m_WkzInSpindel, m_Pos});
}

void ControllerSimulator::KlemmeSchalten(int zustand)
{
    if (zustand != 0) {
        if (m_WkzInSpindel > 0) {
            Buchen(Ereignis::Abgelegt);
            m_Liegend.push_back({m_WkzInSpindel, m_Pos});
            m_WkzInSpindel = 0;
        }
        return;
    }
    if (m_WkzInSpindel > 0)
        return;
    for (auto it = m_Liegend.begin(); it != m_Liegend.end(); ++it)
        if (Hier(it->Pos, m_Pos)) {
            m_WkzInSpindel = it->Wkz;
            m_Liegend.erase(it);
            Buchen(Ereignis::Geholt);
            return;
        }
}

void ControllerSimulator::WerkzeugLegen(int wkz, const std::array<int32_t, 3> &pos)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Liegend.push_back({wkz, pos});
}

int ControllerSimulator::WkzInSpindel() const
{
    return Gelesen(m_WkzInSpindel);
}

std::vector<ControllerSimulator::Ereignis> ControllerSimulator::Ereignisse() const
{
    return Gelesen(m_Ereignisse);
}
