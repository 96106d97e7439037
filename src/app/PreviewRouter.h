/*
 * Gives the session one object for all preview requests and forwards each to the CV, letter or
 * third-page module with its arguments unchanged.
 */
#pragma once

#include "cv/CvPreviews.h"
#include "letter/LetterPreviews.h"
#include "profile/ProfilePreviews.h"
#include "session/DocumentPreviews.h"

namespace kd {

struct AppContext;

// Sends each document's preview request to the module that generates that document.
class PreviewRouter : public DocumentPreviews
{
public:
    explicit PreviewRouter(AppContext &ctx) : m_cv(ctx), m_letter(ctx), m_profile(ctx) {}

    void cvPreview(const QString &TXTPoint, const QString &TXTSelstartWort) override
    {
        m_cv.cvPreview(TXTPoint, TXTSelstartWort);
    }
    void letterPreview(const QString &TXTPoint, const QString &TXTSelstartWort) override
    {
        m_letter.letterPreview(TXTPoint, TXTSelstartWort);
    }
    void thirdPagePreview(const QString &TXTPoint, const QString &TXTSelstartWort) override
    {
        m_profile.thirdPagePreview(TXTPoint, TXTSelstartWort);
    }

private:
    // The three are held by value, so they are built with the router from the same context and end
    // with it.
    CvPreviews m_cv;
    LetterPreviews m_letter;
    ProfilePreviews m_profile;
};

} // namespace kd
