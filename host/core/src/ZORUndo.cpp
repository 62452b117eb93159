#include "ZORUndo.h"

#include "ZORError.h"
#include "ZORHostMessages.h"
#include "ZORSession.h"

#include <algorithm>
#include <exception>

namespace {

struct Change {
  ZORUndoJournal::Step undo;
  ZORUndoJournal::Step redo;
};
struct Command {
  std::uint64_t serial = 0;
  std::vector<Change> changes;
};

struct History {
  std::vector<Command> done;
  std::vector<Command> undone;
  int openCommands = 0;
  bool bReplaying = false;
  /// The serial of the next command to be opened, and those of the commands replayed, in the order of the replays.
  std::uint64_t nextSerial = 0;
  std::vector<std::uint64_t> replayed;
};

History& Current()
{
  return ZORSession::Store<History>();
}

/// Process-wide, so that it never goes back, whichever session is current.
std::uint64_t changeCount = 0;

/// Plays the changes of a command from the given one on, going on past a step that throws.
void Play(const Command& iCommand, std::size_t iFirst, bool ibBackwards)
{
  History& history = Current();
  history.replayed.push_back(iCommand.serial);
  history.bReplaying = true;
  const std::vector<Change>& changes = iCommand.changes;
  for (std::size_t i = iFirst; i < changes.size(); ++i) {
    ++changeCount;
    try {
      ibBackwards ? changes[changes.size() - 1 - (i - iFirst)].undo() : changes[i].redo();
    } catch (const ZORError& error) {
      ZORError::GetReturn(ZORError::Failure, &error);
    } catch (const std::exception& exception) {
      const ZORError error(ZORHostMessages::ReplayFailed, {exception.what()});
      ZORError::GetReturn(ZORError::Failure, &error);
    } catch (...) {
      // Whatever a client's memento throws: escaping, it would leave the history replaying for good, or end the
      // program from the destructor of a command that an exception leaves.
      const ZORError error(ZORHostMessages::ReplayFailed, {"an exception of no known type"});
      ZORError::GetReturn(ZORError::Failure, &error);
    }
  }
  history.bReplaying = false;
}

/// Moves the latest command from one stack to the other and plays it.
bool Replay(std::vector<Command>& ioFrom, std::vector<Command>& ioTo, bool ibBackwards)
{
  History& history = Current();
  if (ioFrom.empty() || history.openCommands || history.bReplaying) return false;
  const Command& command = ioTo.emplace_back(std::move(ioFrom.back()));
  ioFrom.pop_back();
  Play(command, 0, ibBackwards);
  return true;
}

/// Takes back the changes that the latest entry recorded from the given one on, last first, and forgets them, so that
/// nothing of them is left to redo.
void TakeBackFrom(std::size_t iFirst)
{
  History& history = Current();
  if (!history.openCommands || history.bReplaying) return;
  Command& command = history.done.back();
  if (iFirst >= command.changes.size()) return;
  Play(command, iFirst, true);
  command.changes.resize(iFirst);
}

/// Closes the latest entry of the history, which an outermost command or an edit of its own made: one that kept no
/// change goes, and one that kept some makes what could be redone history.
void CloseEntry(bool ibKeep)
{
  History& history = Current();
  if (history.done.empty()) return;
  if (history.done.back().changes.empty() || !ibKeep) {
    const bool bChanged = !history.done.back().changes.empty();
    history.done.pop_back();
    if (bChanged) history.undone.clear();
    return;
  }
  history.undone.clear();
}

} // namespace

bool ZORUndoJournal::IsRecording()
{
  const History& history = Current();
  return history.openCommands && !history.bReplaying;
}

bool ZORUndoJournal::IsReplaying()
{
  return Current().bReplaying;
}

void ZORUndoJournal::Record(Step iUndo, Step iRedo)
{
  ++changeCount;
  if (IsRecording()) Current().done.back().changes.push_back({std::move(iUndo), std::move(iRedo)});
}

std::uint64_t ZORUndoJournal::ChangeCount()
{
  return changeCount;
}

void ZORUndoJournal::NoteChange()
{
  ++changeCount;
}

bool ZORUndoJournal::Undo()
{
  return Replay(Current().done, Current().undone, true);
}

bool ZORUndoJournal::Redo()
{
  return Replay(Current().undone, Current().done, false);
}

std::size_t ZORUndoJournal::CountUndoable()
{
  const History& history = Current();
  return history.openCommands || history.bReplaying ? 0 : history.done.size();
}

std::size_t ZORUndoJournal::CountRedoable()
{
  const History& history = Current();
  return history.openCommands || history.bReplaying ? 0 : history.undone.size();
}

ZORUndoCommand::ZORUndoCommand() : m_firstChange(0), m_exceptionsInFlight(std::uncaught_exceptions())
{
  History& history = Current();
  if (!history.openCommands && !history.bReplaying) history.done.push_back({history.nextSerial++, {}});
  if (!history.done.empty()) m_firstChange = history.done.back().changes.size();
  ++history.openCommands;
}

ZORUndoCommand::~ZORUndoCommand()
{
  if (std::uncaught_exceptions() > m_exceptionsInFlight) TakeBackFrom(m_firstChange);
  History& history = Current();
  // Only the outermost command, opened outside a replay, owns the entry it made.
  if (!--history.openCommands && !history.bReplaying) CloseEntry(true);
}

void ZORUndoCommand::Cancel()
{
  TakeBackFrom(m_firstChange);
}

ZORUndoAllOrNothing::ZORUndoAllOrNothing()
{
  History& history = Current();
  if (history.bReplaying) return;
  m_exceptionsInFlight = std::uncaught_exceptions();
  // An entry of its own takes a serial as a command does: a mark placed before it takes its cancellation for no replay
  // of an older command, and one placed inside it, as for a command, does.
  m_bOwn = !history.openCommands;
  if (m_bOwn) history.done.push_back({history.nextSerial++, {}});
  m_firstChange = history.done.back().changes.size();
  ++history.openCommands;
  m_bOpen = true;
}

ZORUndoAllOrNothing::~ZORUndoAllOrNothing()
{
  if (!m_bOpen) return;
  if (std::uncaught_exceptions() > m_exceptionsInFlight) TakeBackFrom(m_firstChange);
  History& history = Current();
  --history.openCommands;
  // No command could open or replay inside it, so the latest entry is its own.
  if (m_bOwn) CloseEntry(false);
}

void ZORUndoAllOrNothing::Cancel()
{
  if (m_bOpen) TakeBackFrom(m_firstChange);
}

ZORUndoMark::ZORUndoMark() : m_firstNewer(Current().nextSerial), m_replaysSeen(Current().replayed.size()) {}

bool ZORUndoMark::HasReplayedOlder()
{
  const std::vector<std::uint64_t>& lReplayed = Current().replayed;
  const auto unseen = lReplayed.begin() + static_cast<std::ptrdiff_t>(std::min(m_replaysSeen, lReplayed.size()));
  const bool bOlder =
      std::any_of(unseen, lReplayed.end(), [&](std::uint64_t iSerial) { return iSerial < m_firstNewer; });
  m_replaysSeen = lReplayed.size();
  return bOlder;
}

HRESULT ZOROmbSessionRecorder::RecordMemento(const ZOROmbUndoRedoMementoFactory& iFactory) const
{
  if (!m_spContainer) return E_FAIL;
  if (!ZORUndoJournal::IsRecording()) return S_FALSE;

  std::unique_ptr<ZOROmbUndoRedoMemento> pBuilt;
  ZOR_TRY(iFactory.BuildMemento(pBuilt));
  if (!pBuilt) return E_FAIL;
  const std::shared_ptr pMemento = std::move(pBuilt);
  ZORUndoJournal::Record([pMemento] { pMemento->Undo(); }, [pMemento] { pMemento->Redo(); });
  return S_OK;
}
