#pragma once

namespace kd {

// Turns the record's dates into their English form for an English CV and back afterwards
// (`DatumsKonvertiertungDeutschEnglischSub`, `DatumsKonvertiertungEnglischDeutschSub`).
// The implementation keeps the German copies and sets `DatumEnglischKonvertiertFlag`.
class CvEnglishDates
{
public:
    virtual ~CvEnglishDates() = default;
    virtual void DatumsKonvertiertungDeutschEnglischSub() = 0;
    virtual void DatumsKonvertiertungEnglischDeutschSub() = 0;
};

} // namespace kd
