/*
 * Gives parts a mix of directed ports and taps, then asks whether each is a tapping part and
 * whether it has several legs. Every row of the table becomes a new product, and its ports must be
 * in place before the questions are put.
 */
#include "PortsFixture.h"
#include "ZORBuilderFeatures.h"
#include "ZORIYraTappingPart.h"

namespace {

using TappingPart = PortsFixture;

TEST_F(TappingPart, TheDirectionsOfThePortsDecide)
{
  // Opposite directions are parallel.
  const ZORMathVector left(-1, 0, 0), right(1, 0, 0), up(0, 0, 1);
  // A tapping part needs a tap and directed ports besides it, so "all taps" is none. It is
  // multi-legged when two directed ports are not parallel: left and right are one line, left and
  // up are two. Taps do not count as legs.
  const struct {
    const char* name;
    std::vector<ZORMathVector> directed;
    int taps;
    bool tapping, multiLegged;
  } cases[] = {{"valve", {left, right}, 0, false, false},   {"elbow", {left, up}, 0, false, true},
               {"tee", {left, right, up}, 0, false, true},  {"tapped valve", {left, right}, 1, true, false},
               {"tapped elbow", {left, up}, 2, true, true}, {"all taps", {}, 3, false, false}};

  for (const auto& [name, directed, taps, tapping, multiLegged] : cases) {
    // AddPort publishes on this member, so the taps go to the new product.
    part = builder::Product(root, "Piping_Part", name);
    for (int i = 0; i < taps; ++i)
      builder::SetAttribute(AddPort("Tap" + ZORUnicodeString::FromNumber(i)), "V_Direction", "NoDirection");
    int number = 0;
    for (const ZORMathVector& direction : directed) {
      // The port's direction is the first axis; any normal to it will do for the second.
      const ZORMathAxis frame({0, 0, 0}, direction, ZORMathDirection(direction).GetNormal());
      const ZORISpecObject_var spAxis = builder::AxisSystem(builder::ContainerOf(part), frame);
      builder::Port(part, "Piping_Part_Port", ZORUnicodeString::FromNumber(++number), spAxis);
    }

    const ZOROmxQIPtr<ZORIYraTappingPart> qiPart(part);
    // Starts from the opposite of the expected answers, so a value left unwritten fails the test.
    ZORBoolean bTapping = !tapping, bMultiLegged = !multiLegged;
    // The return code is S_FALSE in every case, also when the answer is true, so callers must read
    // the argument.
    EXPECT_HR(qiPart->CheckIfTappingPart(bTapping), S_FALSE);
    EXPECT_OK(qiPart->CheckIfMultiLeggedPart(bMultiLegged));
    EXPECT_EQ(bTapping, tapping) << name;
    EXPECT_EQ(bMultiLegged, multiLegged) << name;
  }
}

TEST_F(TappingPart, WithoutPortsOrTheirGeometryTheAnswerIsLeftAlone)
{
  const ZOROmxQIPtr<ZORIYraTappingPart> qiPart(part);
  // Neither true nor false, so any write to it would show.
  ZORBoolean bAnswer = 7;
  EXPECT_HR(qiPart->CheckIfMultiLeggedPart(bAnswer), E_FAIL);
  AddPort("A");
  AddPort("B");
  // There are ports now, but their geometry is a bare object with no direction to read.
  EXPECT_HR(qiPart->CheckIfMultiLeggedPart(bAnswer), E_FAIL);
  EXPECT_EQ(bAnswer, 7);
}

} // namespace
