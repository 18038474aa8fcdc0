/*
 * Holds the customer's contact data and the names of the chosen parts, and lists for each struct
 * the fields that go into the JSON. MailSender::Record fills it and MailSender::HttpPost sends it.
 */
#pragma once

#include <vector>

#include "platform/net/JsonRecord.h"

namespace velmora {

/// What the company's own inquiry endpoint receives, as indented JSON.
struct InquiryRecord {
    struct ContactForm {
        QString name, phone, email, note;
    };
    struct Configuration {
        // A name that cannot be found is an empty string. In the lists it keeps its place, because
        // the position tells which layer or side is meant.
        QString grave, memorial;
        /// Main, secondary, tertiary, quaternary, quinary, senary, septenary, octonary.
        std::vector<QString> materials;
        /// Left, right.
        std::vector<QString> additions;
    };
    ContactForm contact_form;
    Configuration configuration;
};

// The pointer only selects the overload by type; it is never read.
constexpr auto JsonFields(const InquiryRecord::ContactForm*) {
    using R = InquiryRecord::ContactForm;
    return std::tuple{VELMORA_FIELD(R, name), VELMORA_FIELD(R, phone), VELMORA_FIELD(R, email), VELMORA_FIELD(R, note)};
}
constexpr auto JsonFields(const InquiryRecord::Configuration*) {
    using R = InquiryRecord::Configuration;
    return std::tuple{VELMORA_FIELD(R, grave), VELMORA_FIELD(R, memorial), VELMORA_FIELD(R, materials),
                      VELMORA_FIELD(R, additions)};
}
constexpr auto JsonFields(const InquiryRecord*) {
    return std::tuple{VELMORA_FIELD(InquiryRecord, contact_form), VELMORA_FIELD(InquiryRecord, configuration)};
}

}  // namespace velmora
