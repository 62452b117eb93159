/*
 * Joins two occurrences by giving the connection store an occurrence and port pair for each side.
 */
#include "ZORBuilderConnections.h"

#include "ZORConnectionStore.h"

void builder::Connect(const ZORBaseUnknown* ipFirst, const ZORBaseUnknown* ipFirstPort, const ZORBaseUnknown* ipSecond,
                      const ZORBaseUnknown* ipSecondPort)
{
  Check(ZORConnectionStore::Connect({ipFirst, ipFirstPort}, {ipSecond, ipSecondPort}), "a connection");
}
