/*
 * Defines the identifier under which objects are asked for ZORIFluPspEmulateEbm.
 */
#include "ZORIFluPspEmulateEbm.h"

#include "ZORKelvoModule.h"

ZOR_IMPLEMENT_INTERFACE(ZORIFluPspEmulateEbm, "{C006124E-CA2F-497A-B903-6DD7B6D190D9}")
