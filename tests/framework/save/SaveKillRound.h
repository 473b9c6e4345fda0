#pragma once
// One round of the save store's kill scenario: a forked writer saves numbered
// documents in a loop, reporting each finished write through a pipe, and is
// killed with SIGKILL after a given delay. The round then checks that the
// save (and its backup, when there is one) is a whole document and no older
// than the last write the writer reported done. Shared by the kill test and
// the kill tool; it needs no test framework.

#include <cstdint>
#include <string>

namespace Tamber {
class TBSaveData;
}

namespace savetest {

// Document n: its number and a body whose length and content follow from n,
// so a torn or mixed write cannot pass as whole.
std::string KillDoc(uint64_t n);
// Whether `text` is KillDoc of the number it starts with (stored in `number`).
bool IsWholeKillDoc(const std::string& text, uint64_t* number);

struct KillRound {
  bool killed = false;        // the writer died by the signal, not on its own
  uint64_t acknowledged = 0;  // writes the writer reported done
  bool unreadable = false;    // the save or its backup is not a whole document
  bool lostUpdate = false;    // the save is older than the last reported write
  std::string detail;         // what was wrong, empty when nothing was
};

// The writer's documents are numbered from `firstDoc` up; they must be above
// every number written before, so a stale save shows as a lost update.
KillRound RunKillRound(Tamber::TBSaveData& store, const std::string& name, uint64_t firstDoc,
                       unsigned killAfterMicros);

}  // namespace savetest
