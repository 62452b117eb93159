// Asks the plug-in what a few products are.

#include "ZORObject.h"

#include <cstdio>

int main()
{
  std::printf("%s\n", ZORTypeObject("ZORPiping")->IsA());
}
