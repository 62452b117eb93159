#pragma once

#include "ZORMath.h"

#include <algorithm>
#include <limits>

/// The default offset length of a branch: the distance along its axis from the axis of the header, the pipe that
/// carries it, to where it meets the header's wall. Lengths are metres.
///
/// Each operation gives E_FAIL and 0 for an angle beyond a half turn and where the two tubes do not meet. A branch
/// along the header has the offset 0, and a negative angle gives a negative one.
struct ZORBranchOffset {
  double angle = 0.0; ///< between the two axes, in radians
  double outsideDiameter = 0.0;
  double wallThickness = 0.0;
  double weldGap = 0.0;

  bool HasValidAngle() const { return std::abs(angle) <= ZORPI; }

  /// The branch's outside meets the header's inside, into which it must fit together with the gap.
  HRESULT GetD_SI(double idHeaderDiameter, double idHeaderThickness, double& odOffset) const
  {
    const double headerBore = idHeaderDiameter - 2.0 * idHeaderThickness;
    odOffset = 0.0;
    if (outsideDiameter + 2.0 * weldGap > headerBore) return E_FAIL;
    return m_Answer(m_NearestMeeting(headerBore, outsideDiameter), odOffset);
  }

  /// The branch's inside meets the header's outside, a weld gap away.
  HRESULT GetD_StO(double idHeaderDiameter, double& odOffset) const
  {
    return m_Answer(m_NearestMeeting(idHeaderDiameter, outsideDiameter - 2.0 * wallThickness) + weldGap, odOffset);
  }

  /// The branch's axis meets the header's outside.
  HRESULT GetD_OPSWBC(double idHeaderDiameter, double& odOffset) const
  {
    return m_Answer(idHeaderDiameter * 0.5 / std::sin(angle), odOffset);
  }

private:
  HRESULT m_Answer(double idOffset, double& odOffset) const
  {
    odOffset = 0.0;
    if (!HasValidAngle()) return E_FAIL;
    if (angle == 0.0 || std::abs(angle) == ZORPI) return S_OK;
    if (!std::isfinite(idOffset)) return E_FAIL;
    odOffset = idOffset;
    return S_OK;
  }

  /// Samples the meeting of two cylinders once a degree around the branch. Not a number where one misses the other.
  double m_NearestMeeting(double idHeaderDiameter, double idBranchDiameter) const
  {
    double nearest = std::numeric_limits<double>::infinity();
    for (int degree = 0; degree < 360; ++degree) {
      const double around = degree * (ZORPI / 180.0);
      const double across = idBranchDiameter * std::cos(around);
      const double chord = std::sqrt(idHeaderDiameter * idHeaderDiameter - across * across);
      const double meeting = (chord - idBranchDiameter * std::cos(angle) * std::sin(around)) * 0.5 / std::sin(angle);
      if (std::isnan(meeting)) return meeting;
      nearest = std::min(nearest, meeting);
    }
    return nearest;
  }
};
