// The function reference's catalogue of the library, as static data: the
// topics, and for each the names of its functions, their descriptions and
// the format of the topic's help text.
#pragma once

#include <cstdint>
#include <string>

inline constexpr int kReferenceTopics = 9;

struct ReferenceTopic {
  const char* HelpFormat;                 // "%s" takes ReferenceHelpText
  const char* const* Names;               // ended by a null pointer
  const char* const* Descriptions;        // one for each name, '\n' between lines
  int16_t Count;
};

// The TOPICS window's items, ended by a null pointer.
extern const char* const ReferenceTopicNames[kReferenceTopics + 1];
extern const ReferenceTopic ReferenceTopics[kReferenceTopics];
// What every topic's help text says after its own first words.
extern const char* const ReferenceHelpText;

// A description on one line: its lines joined with a space.
std::string ReferenceOneLine(const char* description);

// Functions the headers declare that the browser does not list, for the
// library's reference document: each under one topic.  Ended by a null Name.
struct ReferenceExtra {
  const char* Name;
  int16_t Topic;  // index into ReferenceTopics
  const char* Description;
};
extern const ReferenceExtra ReferenceExtras[];
