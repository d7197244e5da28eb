#pragma once

// Code values of the issues table on which the editor's rules depend.
enum Feasibility : int { FeasibilityUndecided = 0, FeasibilityPossible = 1, FeasibilityEstimate = 4 };
enum WorkStatus : int { WorkUndecided = 0, WorkPlanned = 1, WorkOnHold = 2, WorkImpossible = 3, WorkDone = 4 };
enum ReqType : int { ReqTypeImprovement = 0, ReqTypeAS = 1, ReqTypeNew = 2 };
enum AgreeSt : int { AgreeUnconfirmed = 0, AgreeConfirmed = 1 };
enum Priority : int { PriorityHigh = 0, PriorityNormal = 1, PriorityLow = 2 };
// A list with nothing selected has this code.
constexpr int kNoCode = -1;
