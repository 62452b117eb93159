#include "RouteOccurrenceStandIn.h"
