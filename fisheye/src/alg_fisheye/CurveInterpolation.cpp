/*
 * Draws a smooth curve through given points with a cubic spline whose slope is zero at both ends.
 * cal_bspline_derivative sets up a tridiagonal system for the second derivatives M,
 * cal_bspline_func solves it, and cal_bspline_inter_pt evaluates the segment containing t.
 * get_interpolation_fish_curve treats x and y as two separate functions of the point index. The
 * work arrays belong to the caller and are overwritten by each solve.
 */
#include "alg_fisheye/CurveInterpolation.h"

#include <cmath>
#include <cstdint>

namespace fisheye {

void cal_bspline_derivative(const double* x, const double* y, double* mu, double* diag, double* lambda, double* rhs,
                            double* h, double* M, double* z, double* u, double* l, int n)
{
    // The x values must increase strictly, as these widths are divisors later, and n must be at
    // least 2.
    for (int i = 0; i < n - 1; ++i) h[i] = x[i + 1] - x[i];
    for (int i = 0; i < n - 2; ++i) mu[i] = h[i] / (h[i] + h[i + 1]);
    // Row i holds mu[i - 1], diag[i] and lambda[i]. For knots 0, 1, 2 this gives mu = 0.5, 1 and
    // lambda = 1, 0.5.
    mu[n - 2] = 1;
    lambda[0] = 1;
    for (int i = 1; i < n - 1; ++i) lambda[i] = 1 - mu[i - 1];
    for (int i = 0; i < n; ++i) diag[i] = 2;
    // Zero slope at both ends.
    rhs[0] = (6 / h[0]) * ((y[1] - y[0]) / h[0] - 0);
    rhs[n - 1] = (6 / h[n - 2]) * (0 - (y[n - 1] - y[n - 2]) / h[n - 2]);
    for (int i = 1; i < n - 1; ++i)
        rhs[i] = 6 / (h[i - 1] + h[i]) * ((y[i + 1] - y[i]) / h[i] - (y[i] - y[i - 1]) / h[i - 1]);
    cal_bspline_func(M, z, u, l, mu, diag, rhs, lambda, n);
}

void cal_bspline_func(double* M, double* z, double* u, double* l, const double* mu, const double* diag,
                      const double* rhs, const double* lambda, int n)
{
    // Factors without pivoting: the diagonal of 2 outweighs the off-diagonal sum of 1, so u stays
    // above zero. The first values are u[0] = 2, l[0] = 0.5, and with mu[0] = 0.5, u[1] = 1.75.
    u[0] = diag[0];
    for (int j = 0; j < n - 1; ++j) {
        l[j] = lambda[j] / u[j];
        u[j + 1] = diag[j + 1] - mu[j] * l[j];
    }
    z[0] = rhs[0] / u[0];
    for (int j = 1; j < n; ++j) z[j] = (rhs[j] - mu[j - 1] * z[j - 1]) / u[j];
    // Back substitution has to run from the last row, since each M[j] needs M[j + 1].
    M[n - 1] = z[n - 1];
    for (int j = n - 2; j >= 0; --j) M[j] = z[j] - l[j] * M[j + 1];
}

void cal_bspline_inter_pt(const double* x, const double* y, const double* M, const double* h, double t, int n,
                          double* out)
{
    // Stops at n - 2 at the latest, so x[i + 1] exists; a t outside the knots uses the last
    // segment. A t on an inner knot takes the segment to its left.
    int i = 0;
    while (i < n - 2 && !(x[i] <= t && t <= x[i + 1])) ++i;
    const double a = x[i + 1] - t, b = t - x[i], hi = h[i];
    *out = M[i] * std::pow(a, 3) / (6 * hi) + M[i + 1] * std::pow(b, 3) / (6 * hi) +
           (y[i] - M[i] * hi * hi / 6) * a / hi + (y[i + 1] - M[i + 1] * hi * hi / 6) * b / hi;
}

void bspline_interpolation(const double* x, const double* y, double* M, double* z, double* u, double* l, double* mu,
                           double* diag, double* lambda, double* rhs, double* h, double t, int n, double* out)
{
    cal_bspline_derivative(x, y, mu, diag, lambda, rhs, h, M, z, u, l, n);
    cal_bspline_inter_pt(x, y, M, h, t, n, out);
}

int get_interpolation_fish_curve(const double* xs, const double* ys, int n, int k, double* xout, double* yout)
{
    // Computed in 64 bits so that a large n or k cannot overflow. Five points with k 10 give 41
    // samples; the bound also keeps n within the local arrays.
    if (n < 2 || k < 1 || int64_t(n - 1) * k + 1 > kCurveSamples) return -1;
    double knots[kCurveSamples], M[kCurveSamples], z[kCurveSamples], u[kCurveSamples], l[kCurveSamples];
    double mu[kCurveSamples], diag[kCurveSamples], lambda[kCurveSamples], rhs[kCurveSamples], h[kCurveSamples];
    for (int j = 0; j < n; ++j) knots[j] = j;
    const double s = 1.0 / k;
    int count = 0;
    // Each point but the last starts k samples and the last adds one, so both outputs need room
    // for (n - 1) * k + 1 values.
    for (int j = 0; j < n; ++j)
        for (int m = 0; m < (j == n - 1 ? 1 : k); ++m) {
            const double t = j + s * m;
            bspline_interpolation(knots, xs, M, z, u, l, mu, diag, lambda, rhs, h, t, n, &xout[count]);
            bspline_interpolation(knots, ys, M, z, u, l, mu, diag, lambda, rhs, h, t, n, &yout[count]);
            ++count;
        }
    return count;
}

}  // namespace fisheye
