/*
 * Keeps a consent status in memory and the player's answer in the preferences. Update derives the
 * status from both the settings and the stored answer. ShowFormIfRequired opens a sheet only while
 * that status is Required, so Update has to come first.
 */
#include "platform/providers/standin/PracticeConsent.h"

#include "platform/device/Settings.h"
#include "platform/providers/standin/StandIn.h"
#include "platform/storage/Preferences.h"

namespace {

constexpr char AnswerKey[] = "PracticeConsent";

PracticeConsent::Answer SetAnswer() {
    return Settings::Get().Value("consent.answer", PracticeConsent::Answer::NotRequired);
}

}  // namespace

void PracticeConsent::Update(const Parameters& parameters, Done done) {
    StandIn::Later([this, parameters, done = std::move(done)] {
        if (SetAnswer() == Answer::UpdateFails) return done("The consent information could not be updated");
        // FormFails takes the last branch just as Required does, so the form is called for and can
        // then fail.
        if (SetAnswer() == Answer::NotRequired || parameters.underAgeOfConsent)
            status = Status::NotRequired;
        else
            status = Preferences::Has(AnswerKey) ? Status::Obtained : Status::Required;
        done("");
    });
}

void PracticeConsent::ShowFormIfRequired(Done dismissed) {
    StandIn::Later([this, dismissed = std::move(dismissed)] {
        if (status != Status::Required || formOpen) return dismissed("");
        if (SetAnswer() == Answer::FormFails) return dismissed("The consent form could not be loaded");
        formOpen = true;
        StandInSheet::Ask("Consent", [this, dismissed](const std::string& choice) {
            formOpen = false;
            status = Status::Obtained;
            // Consent is stored as 1 and any other choice as 0. Update only checks that the key
            // exists, so a refusal counts as Obtained too.
            Preferences::SetInt(AnswerKey, choice == "Consent");
            dismissed("");
        });
    });
}

void PracticeConsent::Reset() {
    status = Status::Unknown;
    Preferences::Remove(AnswerKey);
}
