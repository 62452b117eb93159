/*
 * Checks the builder calls that make models for tests. A lookup that cannot be met has to throw a
 * std::runtime_error whose text names what was missing, so that a mistake in a test's setup
 * explains itself. The two port makers have to read their trailing arguments, kind and reversal,
 * in the same order.
 */
#include "HostTest.h"
#include "ZORBuilderFactory.h"
#include "ZORBuilderFeatures.h"
#include "ZORBuilderLogical.h"
#include "ZORBuilderRoutes.h"
#include "ZORIFlexCurveParameter.h"

#include <functional>

namespace {

using Builder = HostTest;

TEST_F(Builder, ACallThatCannotFindWhatItIsAskedThrowsNamingIt)
{
  const builder::Occurrence root = builder::Root();
  const builder::Occurrence valve = builder::FactoryProduct(root, "Piping_Part", "Valve");
  builder::LayoutPort(valve, "Piping_Part_Port", "In", ZORMathAxis({}, {1, 0, 0}, {0, 1, 0}));
  const ZORBaseUnknown_var container = builder::Container();
  const ZORISpecObject_var curve = builder::FlexCurve(container, builder::AlongX({0, 1000}));
  const ZORISpecObject_var point = builder::Point(container, {0, 0, 0});
  const builder::Occurrence schematic = builder::LogicalRoot();
  const ZORBaseUnknown_var logicalPort =
      builder::LogicalPort(builder::Product(schematic, "Piping_Logical_Pipe", "R"), "In", "In");

  // Each call is paired with a piece of text that its error has to contain. Where a name was
  // looked up, the quotation marks belong to that text.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { builder::PortOf(valve, "Out"); }, "\"Out\""},
      {[&] { builder::ParameterOf(curve, "Missing"); }, "\"Missing\""},
      {[&] { builder::SetBuildMethod(point, "Length"); }, ZORFlexCurveNames::BuildMethod},
      {[&] { builder::PublishedOf(logicalPort); }, "publishes"},
      {[&] { builder::PointOf(point, 1); }, "a spline"},
  };
  for (const auto& [call, what] : cases) {
    SCOPED_TRACE(what);
    try {
      call();
      // Not fatal, so the remaining cases still run. An exception of another type is not caught
      // here and fails the test.
      ADD_FAILURE() << "nothing was thrown";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(what), std::string::npos) << error.what();
    }
  }
  // The counterpart of the cases above: the same lookups succeed for names that exist, and
  // HasParameter answers false where ParameterOf throws.
  EXPECT_TRUE(builder::PortOf(valve, "In"));
  EXPECT_TRUE(builder::HasParameter(curve, ZORFlexCurveNames::BuildMethod));
  EXPECT_FALSE(builder::HasParameter(curve, "Missing"));
}

TEST_F(Builder, BothPortMakersTakeAKindThenWhetherItIsReversed)
{
  const builder::Occurrence root = builder::Root();
  const builder::Occurrence valve = builder::FactoryProduct(root, "Piping_Part", "Valve");
  const ZORMathAxis axis({}, {1, 0, 0}, {0, 1, 0});
  for (const bool bReversed : {false, true}) {
    SCOPED_TRACE(bReversed);
    // All four ports go on the same valve, so the suffix keeps their names apart: LayoutF and
    // TwoPointF, then LayoutR and TwoPointR.
    const ZORUnicodeString uSuffix = bReversed ? "R" : "F";
    const ZORBaseUnknown_var ports[] = {
        builder::LayoutPort(valve, "Piping_Part_Port", "Layout" + uSuffix, axis, ZORL3dPortKind::Port, bReversed),
        builder::TwoPointPort(valve, "Piping_Part_Port", "TwoPoint" + uSuffix, axis, {0, 0, 40},
                              ZORL3dPortKind::TwoPointPort, bReversed)};
    for (const ZORBaseUnknown_var& spPort : ports) {
      const ZORIL3dPort_var spLayoutPort(builder::PublishedOf(spPort));
      ASSERT_TRUE(spLayoutPort);
      // The answer is carried by the result code: success means reversed and failure means not
      // reversed, so a failure is the expected outcome for the first pass.
      EXPECT_EQ(SUCCEEDED(spLayoutPort->IsAlignmentReversed()), bReversed);
    }
  }
}

} // namespace
