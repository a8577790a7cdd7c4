#pragma once
// A cubic spline with zero end slopes through points against their index,
// sampled k times per interval: the smooth fisheye curve of a segment.

namespace fisheye {

constexpr int kCurveSamples = 1024;

// The system of the spline's second derivatives M from knots (x, y): h the
// interval widths, mu/diag/lambda/rhs the rows; z, u, l scratch.
void cal_bspline_derivative(const double* x, const double* y, double* mu, double* diag, double* lambda, double* rhs,
                            double* h, double* M, double* z, double* u, double* l, int n);
void cal_bspline_func(double* M, double* z, double* u, double* l, const double* mu, const double* diag,
                      const double* rhs, const double* lambda, int n);
// The spline at t (clamped to the knots' span).
void cal_bspline_inter_pt(const double* x, const double* y, const double* M, const double* h, double t, int n,
                          double* out);
void bspline_interpolation(const double* x, const double* y, double* M, double* z, double* u, double* l, double* mu,
                           double* diag, double* lambda, double* rhs, double* h, double t, int n, double* out);
// (n - 1) k + 1 samples of the curve through (xs, ys); -1 unless n >= 2,
// k >= 1 and the samples fit kCurveSamples.
int get_interpolation_fish_curve(const double* xs, const double* ys, int n, int k, double* xout, double* yout);

}  // namespace fisheye
