#pragma once

#include <memory>
#include <ostream>
#include <span>

/// A small cooling loop designed through the plug-in's public interfaces, in named steps that a program runs in order.
/// A step throws std::runtime_error on any unexpected result code, and std::logic_error when the loop is not designed.
namespace cooling {

/// The products of the loop and its schematic.
struct Loop;

/// What the steps share: the loop, once the first step has designed it, and the stream the tables go to.
struct Walkthrough {
  explicit Walkthrough(std::ostream& oTables);
  ~Walkthrough();

  std::ostream& tables;
  std::unique_ptr<Loop> loop;
};

/// A step of the example, by the name a test gives it.
struct Step {
  const char* name;
  void (*run)(Walkthrough& ioWalk);
};

/// The steps in their order: the first designs the loop, the others build on it or print a table of it.
std::span<const Step> Steps();

/// Runs every step in order, in a walkthrough of its own.
void RunAll(std::ostream& oTables);

} // namespace cooling
