#pragma once

#include "ZORHandle.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

/// The session's undo history: stored changes and mementos in the order they happened, grouped into commands.
/// Changes are recorded only while a `ZORUndoCommand` or a `ZORUndoAllOrNothing` is open, and never during a replay.
/// What could be redone is forgotten once a command, or an all-or-nothing edit outside one, ends with a change
/// recorded; one that recorded nothing, or took all of it back, leaves it.
class ZOR_HOST_API ZORUndoJournal {
public:
  using Step = std::function<void()>;

  static bool IsRecording();
  static bool IsReplaying();
  /// Records a change: a stored fact's (`ZORStored.h`), or a client's memento. The steps must hold whatever they
  /// touch.
  static void Record(Step iUndo, Step iRedo);

  /// The change counter: it grows at every write of a stored fact and every replayed step, in any session, and never
  /// goes back. An index or cache that is not kept in step with its store is rebuilt once it has moved.
  static std::uint64_t ChangeCount();
  /// Advances the change counter; the stored facts call it at each write.
  static void NoteChange();

  /// Takes back the latest command, last step first, going on past a step that throws. False when there is none.
  static bool Undo();
  static bool Redo();
  /// How many commands `Undo`, and `Redo`, would replay one after the other; none while a command is open or a replay
  /// runs, when they replay nothing.
  static std::size_t CountUndoable();
  static std::size_t CountRedoable();
};

/// While it lives, changes join one undoable command; a nested one joins the outer. A command that recorded nothing
/// leaves nothing to undo, and what could be redone as it was. Left by an exception, it takes its changes back as a
/// cancel does.
class ZOR_HOST_API ZORUndoCommand {
public:
  ZORUndoCommand();
  ~ZORUndoCommand();
  ZORUndoCommand(const ZORUndoCommand&) = delete;
  ZORUndoCommand& operator=(const ZORUndoCommand&) = delete;

  /// Takes back every change recorded since this command opened, last first, and forgets them: a failed edit is
  /// cancelled as a whole, with nothing to redo. Changes made after it are recorded again.
  void Cancel();

private:
  std::size_t m_firstChange;
  int m_exceptionsInFlight; ///< when it opened
};

/// Makes one edit whole or not at all. While it lives, its changes are recorded: into the open command, or, when none
/// is open, for this edit alone, which forgets them when it ends and so leaves nothing to undo; as it changed the
/// model, it forgets what could be redone too. Nothing is recorded during a replay. Left by an exception, it takes its
/// changes back as a cancel does.
class ZOR_HOST_API ZORUndoAllOrNothing {
public:
  ZORUndoAllOrNothing();
  ~ZORUndoAllOrNothing();
  ZORUndoAllOrNothing(const ZORUndoAllOrNothing&) = delete;
  ZORUndoAllOrNothing& operator=(const ZORUndoAllOrNothing&) = delete;

  /// Takes back every change recorded since it opened, last first, and forgets them.
  void Cancel();

private:
  std::size_t m_firstChange = 0;
  int m_exceptionsInFlight = 0; ///< when it opened
  bool m_bOpen = false;         ///< false when opened during a replay
  bool m_bOwn = false;          ///< records into an entry of its own, outside any command
};

/// Tells a cache whether the model may have changed since it was built: `if (m_stamp.Renew()) Rebuild();`.
class ZORChangeStamp {
public:
  /// True, once, after every change since the last call (and at the first call), which it then takes as seen.
  bool Renew()
  {
    const std::uint64_t now = ZORUndoJournal::ChangeCount();
    return std::exchange(m_seen, now) != now;
  }
  /// True when the model changed since the last `Renew`.
  bool IsStale() const { return m_seen != ZORUndoJournal::ChangeCount(); }
  /// Takes the cache as out of date, whatever the counter.
  void Reset() { m_seen = UINT64_MAX; }

private:
  std::uint64_t m_seen = UINT64_MAX;
};

/// A place in the history, for what a client keeps in memory beside the stored data. Replaying a command recorded
/// after the mark replays that memory's own mementos with it; replaying one recorded before it can change the stored
/// data under that memory, which then has to be read again.
class ZOR_HOST_API ZORUndoMark {
public:
  /// After every command opened so far, the one still open included.
  ZORUndoMark();

  /// True when an undo or a redo has replayed a command older than the mark since it was placed or last asked.
  bool HasReplayedOlder();

private:
  std::uint64_t m_firstNewer;
  std::size_t m_replaysSeen;
};

/// A client's own step in the history, for what it keeps in memory beside the stored data.
class ZOR_HOST_API ZOROmbUndoRedoMemento {
public:
  explicit ZOROmbUndoRedoMemento(unsigned char iFlags) : m_flags(iFlags) {}
  virtual ~ZOROmbUndoRedoMemento() = default;

  virtual HRESULT Redo() = 0;
  virtual HRESULT Undo() = 0;
  unsigned char GetAllFlags() const { return m_flags; }

private:
  unsigned char m_flags;
};

class ZOR_HOST_API ZOROmbUndoRedoMementoFactory {
public:
  explicit ZOROmbUndoRedoMementoFactory(unsigned char iFlags) : m_flags(iFlags) {}
  virtual ~ZOROmbUndoRedoMementoFactory() = default;

  virtual const char* GetName() const = 0;
  virtual HRESULT BuildMemento(std::unique_ptr<ZOROmbUndoRedoMemento>& opMemento) const = 0;
  unsigned char GetAllFlags() const { return m_flags; }

private:
  unsigned char m_flags;
};

/// Records mementos for the changes of one container.
class ZOR_HOST_API ZOROmbSessionRecorder {
public:
  explicit ZOROmbSessionRecorder(const ZORBaseUnknown* ipContainer) : m_spContainer(ipContainer) {}

  /// S_FALSE while nothing is recorded, E_FAIL without a container.
  HRESULT RecordMemento(const ZOROmbUndoRedoMementoFactory& iFactory) const;

private:
  ZORBaseUnknown_var m_spContainer;
};
