/*
 * Defines the messages for moves between logical lines and for failed route updates, each pairing
 * a catalogue key with an English text.
 */
#include "ZORKelvoModelerMessages.h"

namespace ZORKelvoModelerMessages {

namespace {

constexpr const char* catalog = "ZORKelvoModeler";

} // namespace

const ZORMsgKey<> AlreadyInLine{catalog, "Internal_Transfer_SameLogLine",
                                "The object already belongs to this logical line."};
const ZORMsgKey<> LineOfAnotherDiscipline{catalog, "Internal_Transfer_InvalidDisc",
                                          "The object cannot join a logical line of another discipline."};
// The 1 matches the single placeholder /p1; the count and the text must change together.
const ZORMsgKey<1> RouteNotUpdated{catalog, "FluRouteIntegUpdateError", "The route /p1 could not be updated."};

} // namespace ZORKelvoModelerMessages
