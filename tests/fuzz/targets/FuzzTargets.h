#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

/// What comes into the app from outside, each fed to the code that reads it as the app would. A target throws nothing
/// and crashes on nothing that the input holds; a finding breaks one of the properties it checks with Violated.
///
/// The same functions serve libFuzzer (one executable per target, built with VELMORA_FUZZ) and the test that replays
/// every kept input of tests/fuzz/corpus in each build.
namespace velmora::fuzz {

using Input = std::span<const std::uint8_t>;
using Target = void (*)(Input);

/// The access record, as the backend answers GET /me/access, through the session into the catalog and the branding.
void AccessRecord(Input input);
/// A content host's index.json, as the remote content reads it.
void ContentIndex(Input input);
/// A model of the content: its glTF JSON, a zero byte and its binary chunk, or a whole binary glTF file.
void ModelTemplate(Input input);
/// An address that opens the app, as a second start hands it over, during an Apple sign-in.
void DeepLink(Input input);
/// A saved design's detail record, as the backend answers it, through to the loader's resolve and restore.
void SavedDesign(Input input);

struct NamedTarget {
    const char* name;
    Target run;
};

/// Named as the folders of tests/fuzz/corpus.
inline constexpr NamedTarget kTargets[] = {{"access_record", AccessRecord},
                                           {"content_index", ContentIndex},
                                           {"model_template", ModelTemplate},
                                           {"deep_link", DeepLink},
                                           {"saved_design", SavedDesign}};

/// Ends the process with the property that failed; for libFuzzer a crash like any other.
[[noreturn]] void Violated(const char* property);

/// Once per process, before the first input: an application without a display, and data folders of its own.
void PrepareProcess();

}  // namespace velmora::fuzz
