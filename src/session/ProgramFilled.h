#pragma once

#include "record/Bewerbungsdaten.h"
#include "session/WorkLedger.h"

#include <functional>

namespace kd {

// A holder of the ledger that compares the record with its file: values the program fills into
// the record by itself (names another file keeps) are taken into what it compares with, so
// that they count as stored.
class ProgramFilledRecord
{
public:
    virtual ~ProgramFilledRecord() = default;
    virtual void filledByProgram(const std::function<void(Bewerbungsdaten &)> &fill) = 0;
};

// The program fills `fill` into `record`, values the user did not give: no question and no
// autosave takes them for the user's work.
inline void fillByProgram(const WorkLedger &ledger, Bewerbungsdaten &record,
                          const std::function<void(Bewerbungsdaten &)> &fill)
{
    fill(record);
    for (WorkHolder *holder : ledger.holders()) {
        if (auto *compares = dynamic_cast<ProgramFilledRecord *>(holder))
            compares->filledByProgram(fill);
    }
}

} // namespace kd
