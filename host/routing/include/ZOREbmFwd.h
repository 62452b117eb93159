/*
 * Declares the branch model's class names without defining them, enough for headers that use
 * pointers or references; code that calls members or derives needs the full definitions.
 */
#pragma once

#include "ZORList.h"

// The names that the branch model's interfaces mention.

class PLMIOmbVirtualObjectDescriptor;
class ZORBody;
class ZOREbmCredentials;
class ZOREbmProxyBPCommon;
class ZOREbmProxyCNXCommon;
class ZOREbmProxyCommon;
class ZOREbmProxyRECommon;
class ZORIEbmBranch;
class ZORIEbmBranchSet;
class ZORIEbmCPManagerOfDP;
class ZORIEbmControlPoint;
class ZORIEbmRoutingElement;
class ZORIEbmSegment;
class ZORIEbmSegmentExtremity;
class ZORIGSMPoint;
class ZORIKpxParm;
class ZORMathDirection;
class ZORMathPoint;
class ZORMathVector;
class ZORTopData;
